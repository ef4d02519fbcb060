// The engine's long-lived objects and its start-up checks.
//
// The catalogue is constant data. The force-field pool and the canvas pool
// are made on first use; InitEngineStatics makes them in a fixed order (the
// force-field pool first), so that at exit, when they are destroyed in the
// reverse order, the canvas pool frees its canvases before the force-field
// pool frees its buffers. It runs during static initialisation of the
// program; calling it again does nothing. Effects keep their own constants
// as constant data in their own files.
#pragma once

void InitEngineStatics();

// The checks of a normal start: the catalogue is in order of display names
// and every registered effect class matches its catalogue row. Each fault is
// a message box; returns how many there were.
int CheckEngineCatalogue();
