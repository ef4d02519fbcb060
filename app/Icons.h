// The program's pictures, drawn in code: the toolbar buttons, the program's
// icon and the sequence windows' icon.
#pragma once

#include <QIcon>
#include <QPixmap>

// The 24 x 24 button picture of a toolbar command (a null icon for others).
QIcon MakeToolbarIcon(int commandId);
QIcon MakeAppIcon();
QIcon MakeSequenceIcon();
// The program's icon as one picture of side pixels (the about box).
QPixmap AppIconPixmap(int side);
