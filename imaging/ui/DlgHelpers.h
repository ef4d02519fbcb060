// Small helpers every dialog uses: finding a control by its id, enabling,
// showing and labelling it, its rectangle, colour swatches, the font list and
// the colour dialog.
//
// A control's id is kept on the widget (SetDlgItemId), so the helpers work on
// any dialog whose controls carry ids, whether built from a control table or
// by hand. Rectangles are in the dialog's client coordinates, right and
// bottom exclusive. User-interface thread only.
#pragma once

#include <cstddef>

#include <QColor>
#include <QFrame>

#include "platform/sys/WinTypes.h"

class QComboBox;
class QString;
class QLineEdit;
class QSlider;
class QWidget;

// Ids of the standard buttons, as the dialog templates number them.
constexpr int IDHELP = 9;
// Ids at or above this are not controls of a dialog's own (the preview panel
// numbers its controls from the highest id below it).
constexpr int kMaxDlgItemId = 32000;

// What the user did to a control; dialogs react to it after the control's
// own handling (a pair has already taken the new value).
enum class CtlEvent {
    Scrolled,     // a slider moved
    TextChanged,  // an edit box's text was typed
    EditDone,     // an edit box lost the focus (or Return was pressed)
    Clicked,      // a button, check box or radio button was clicked
    SelChanged,   // a list's selection was changed
    ColorChosen,  // a colour was confirmed in the colour dialog
};

// Character sets stored with the entries of a font list.
constexpr int ANSI_CHARSET = 0;
constexpr int SYMBOL_CHARSET = 2;

// Shows the wait cursor while it lives.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

void SetDlgItemId(QWidget* control, int id);
// The control's id, 0 when it has none.
int GetDlgItemId(const QWidget* control);
// The descendant of dialog with that id, or null.
QWidget* GetDlgItem(const QWidget* dialog, int id);
// The highest control id below kMaxDlgItemId, 0 when there is none.
int GetMaxDlgItemId(const QWidget* dialog);

QColor ToQColor(COLORREF colour);
COLORREF ToColorRef(const QColor& colour);

// The number at the start of text as "%d" reads it (leading blanks and a
// sign allowed; too large numbers saturate); false when there is none.
bool ReadLeadingInt(const QString& text, int* out);

// Writes a slider's position without telling anyone: programmatic moves are
// not user scrolls, so no pair or dialog handler runs for them.
void SetSliderQuietly(QSlider* slider, int position);
void SetSliderRangeQuietly(QSlider* slider, int min, int max);

// Makes the window at least as wide as a window manager's title bar needs to
// show its whole title: the title in the bold title-bar font beside the
// window's icon and its close, minimise and maximise buttons.
void KeepTitleWhole(QWidget* window);

// Makes the control show the colour over its whole rectangle (a swatch).
void PaintColorRect(QWidget* dialog, int id, COLORREF colour);
// The colour a swatch shows.
COLORREF GetDlgItemColor(const QWidget* dialog, int id);
// False (after a message) when the dialog has no such control.
bool EnableDlgItemInput(QWidget* dialog, int id, bool enable);
bool EnableDlgItemIfPositive(QWidget* dialog, int id, int v);
void ShowDlgItem(QWidget* dialog, int id, bool show);
// Sets the control's text, printf-formatted (at most 5003 characters).
void SetControlTxt(QWidget* dialog, int id, const char* format, ...) __attribute__((format(printf, 3, 4)));
bool GetDlgItemRect(RECT* out, const QWidget* dialog, int id);
bool GetDlgItemRectCopy(RECT* out, const QWidget* dialog, int id);
// Repaints the control's part of the dialog.
void InvalidateDlgItem(QWidget* dialog, int id);
// True when the point lies strictly inside the control's rectangle.
bool IsPointInDlgItem(const QWidget* dialog, const POINT* point, int id);

// A plain slider with an integer edit box, after the edit lost the focus:
// the typed number (the old value when the text is no number) is clamped
// into min..max, compared as signed numbers, stored in *value and in *copy
// when given, the slider is moved to it (to max - value for an upright
// slider, whose top is position 0; that needs min 0) and the edit shows it.
void OnKillFocusSliderBuddy(int* value, int* copy, QLineEdit* buddy, QSlider* slider, int min, int max,
                            bool vertical);

// Fills the list with the font families of the display, each once, with the
// family's character set as item data, and selects `selected` when given.
void FillFontCombo(QComboBox* combo, const char* selected);
// The selected family into name (at most nameSize - 1 characters) and its
// character set, then repaints the preview.
void OnSelchangeFontCombo(char* name, size_t nameSize, int* charset, QWidget* preview, QComboBox* combo);
template <size_t N>
void OnSelchangeFontCombo(char (&name)[N], int* charset, QWidget* preview, QComboBox* combo)
{
    OnSelchangeFontCombo(name, N, charset, preview, combo);
}

// The colour dialog opened on *colour; on OK the choice is stored and true
// returned.
bool DoChooseColorDlg(COLORREF* colour);

// A framed rectangle showing one colour. A clickable swatch takes the mouse
// and reports clicks; otherwise presses go on to the dialog, which may test
// them with IsPointInDlgItem.
class CColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit CColorSwatch(QWidget* parent = nullptr, bool clickable = false);
    void SetColor(COLORREF colour);
    COLORREF GetColor() const { return m_Color; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    COLORREF m_Color = 0;
    bool m_bClickable;
};
