/*
 * Gives dialog controls integer ids and works on them through those ids: setting text, colour,
 * enabling, visibility and geometry, keeping a slider in step with its edit box, filling a font
 * list, and running the colour dialog. SetDlgItemId writes each id twice, as a property that
 * GetDlgItemId and GetMaxDlgItemId read and as an object name that GetDlgItem searches for among
 * all of a dialog's descendants. Most helpers look their control up by id first; a missing control
 * is reported through WalertBox or the logger and the call then returns without effect.
 * CColorSwatch is a framed colour patch that can emit clicked.
 */
#include "imaging/ui/DlgHelpers.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTextEdit>

#include "imaging/Logger.h"

namespace {

const char* const kIdProperty = "dlgItemId";

// For example, id 42 gives the name "dlgItem42"; when two widgets share an id, findChild returns
// only one of them.
QString IdObjectName(int id)
{
    return QStringLiteral("dlgItem%1").arg(id);
}

// The casts are tried in this order. A combo box counts only when it is editable; any other
// widget, including a non-editable combo, gets its window title set instead.
void SetWidgetText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else
        control->setWindowTitle(text);
}

// A family counts as a symbol font only if it lists writing systems, Latin is not among them and
// Symbol is; a family that lists none gets ANSI_CHARSET.
int CharsetOfFamily(const QString& family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    const bool symbolOnly = !systems.isEmpty() && !systems.contains(QFontDatabase::Latin) &&
                            systems.contains(QFontDatabase::Symbol);
    return symbolOnly ? SYMBOL_CHARSET : ANSI_CHARSET;
}

}  // namespace

// strtoll skips leading blanks, takes a sign and stops at the first non-digit, so "12px" gives 12.
// "abc" returns false and leaves *out as it was. Values outside int are clamped, so "99999999999"
// gives INT_MAX.
bool ReadLeadingInt(const QString& text, int* out)
{
    const QByteArray bytes = text.toLatin1();
    const char* begin = bytes.constData();
    char* end = nullptr;
    const long long v = std::strtoll(begin, &end, 10);
    if (end == begin)
        return false;
    *out = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    return true;
}

// Override cursors stack, so nested instances each push one cursor and pop it again in reverse
// order.
CWaitCursor::CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

CWaitCursor::~CWaitCursor() { QApplication::restoreOverrideCursor(); }

void SetDlgItemId(QWidget* control, int id)
{
    if (!control)
        return;
    control->setProperty(kIdProperty, id);
    control->setObjectName(IdObjectName(id));
}

int GetDlgItemId(const QWidget* control)
{
    if (!control)
        return 0;
    const QVariant v = control->property(kIdProperty);
    return v.isValid() ? v.toInt() : 0;
}

// Id 0 is never looked up, so controls without an id cannot be found by id.
QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    if (!dialog || id == 0)
        return nullptr;
    return dialog->findChild<QWidget*>(IdObjectName(id));
}

// Ids at or above kMaxDlgItemId are left out of the search. The result is 0 when the dialog is
// null or no child has a smaller id.
int GetMaxDlgItemId(const QWidget* dialog)
{
    int highest = 0;
    if (!dialog)
        return highest;
    for (const QWidget* child : dialog->findChildren<QWidget*>()) {
        const int id = GetDlgItemId(child);
        if (id < kMaxDlgItemId && id > highest)
            highest = id;
    }
    return highest;
}

// Only the red, green and blue channels carry over; any alpha is dropped.
QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

COLORREF ToColorRef(const QColor& colour)
{
    return RGB(colour.red(), colour.green(), colour.blue());
}

// The blocker stops valueChanged from reaching handlers that would write the bound value back
// while it is being loaded. Signals resume when the blocker goes out of scope.
void SetSliderQuietly(QSlider* slider, int position)
{
    if (!slider)
        return;
    const QSignalBlocker blocker(slider);
    slider->setValue(position);
}

// setRange may clamp the current value; blocking keeps that change from emitting signals too.
void SetSliderRangeQuietly(QSlider* slider, int min, int max)
{
    if (!slider)
        return;
    const QSignalBlocker blocker(slider);
    slider->setRange(min, max);
}

void KeepTitleWhole(QWidget* window)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int buttonSide = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    constexpr int kBarMargins = 16;
    // Example: a 200-pixel bold title with a 24-pixel title bar needs 200 + 4*24 + 16 = 312
    // pixels.
    const int needed = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 4 * buttonSide + kBarMargins;
    // Only when the title asks for more: a width set by hand would take the
    // place of the layout's own least width.
    const QLayout* layout = window->layout();
    if (needed > (layout ? layout->totalMinimumSize().width() : window->minimumWidth()))
        window->setMinimumWidth(needed);
}

void PaintColorRect(QWidget* dialog, int id, COLORREF colour)
{
    QWidget* control = GetDlgItem(dialog, id);
    if (!control) {
        WalertBox(48, "PaintColorRect %d failed", id);
        return;
    }
    // For a swatch, SetColor keeps its stored colour and its palette in step; any other widget
    // gets its background filled with the colour.
    if (auto* swatch = qobject_cast<CColorSwatch*>(control)) {
        swatch->SetColor(colour);
        return;
    }
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, ToQColor(colour));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

// Reads the background colour back from the palette. A missing control returns 0, which cannot be
// told apart from black.
COLORREF GetDlgItemColor(const QWidget* dialog, int id)
{
    const QWidget* control = GetDlgItem(dialog, id);
    return control ? ToColorRef(control->palette().color(QPalette::Window)) : 0;
}

bool EnableDlgItemInput(QWidget* dialog, int id, bool enable)
{
    QWidget* control = GetDlgItem(dialog, id);
    if (!control) {
        WalertBox(64, "EnableDlgItemInput(%d,%d) failed", id, enable ? 1 : 0);
        return false;
    }
    control->setEnabled(enable);
    return true;
}

// Any v above 0 enables the control; 0 or a negative value disables it.
bool EnableDlgItemIfPositive(QWidget* dialog, int id, int v)
{
    return EnableDlgItemInput(dialog, id, v > 0);
}

void ShowDlgItem(QWidget* dialog, int id, bool show)
{
    QWidget* control = GetDlgItem(dialog, id);
    if (!control) {
        WalertBox(48, "ShowDlgItem(%d,%d)", id, show ? 1 : 0);
        return;
    }
    control->setVisible(show);  // showing a widget never activates it
}

void SetControlTxt(QWidget* dialog, int id, const char* format, ...)
{
    constexpr size_t kMaxFormat = 5000;
    // The length check keeps the format string under the 5004-byte buffer. vsnprintf still
    // truncates longer formatted output and always ends it with a terminator.
    if (!format || std::strlen(format) >= kMaxFormat) {
        MsgBox("PDIT called with long string");
        return;
    }
    if (!dialog) {
        WalertBox(48, "Bad Dlg pointer in \nSetControlTxt(%d)", id);
        return;
    }
    QWidget* control = GetDlgItem(dialog, id);
    if (!control) {
        WalertBox(48, "Bad Ctl pointer in\nSetControlTxt(%d)", id);
        return;
    }
    char text[5004];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    SetWidgetText(control, QString::fromLocal8Bit(text));
}

// Coordinates are relative to the dialog, found through mapTo. right and bottom are left + width
// and top + height, one pixel past the control.
bool GetDlgItemRect(RECT* out, const QWidget* dialog, int id)
{
    const QWidget* control = GetDlgItem(dialog, id);
    if (!control || !out)
        return false;
    const QPoint topLeft = control->mapTo(dialog, QPoint(0, 0));
    *out = RECT(topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height());
    return true;
}

bool GetDlgItemRectCopy(RECT* out, const QWidget* dialog, int id)
{
    return GetDlgItemRect(out, dialog, id);
}

// Repaints the dialog area under the control and then the control itself.
void InvalidateDlgItem(QWidget* dialog, int id)
{
    RECT r;
    if (!GetDlgItemRect(&r, dialog, id))
        return;
    dialog->update(QRect(r.left, r.top, r.Width(), r.Height()));
    GetDlgItem(dialog, id)->update();
}

bool IsPointInDlgItem(const QWidget* dialog, const POINT* point, int id)
{
    RECT r;
    if (!point || !GetDlgItemRect(&r, dialog, id))
        return false;
    // The comparisons are strict, so a point on the left or top edge counts as outside.
    return point->x > r.left && point->x < r.right && point->y > r.top && point->y < r.bottom;
}

// Reads the edit box, clamps the value to min..max, moves the slider without signals and writes
// the clamped value back everywhere. For example, typing "150" with a maximum of 100 stores 100
// and shows "100". An upright slider is reversed: with min 0, max 100 and v 30, its position is
// 70.
void OnKillFocusSliderBuddy(int* value, int* copy, QLineEdit* buddy, QSlider* slider, int min, int max,
                            bool vertical)
{
    if (!value)
        return;
    if (buddy)
        ReadLeadingInt(buddy->text(), value);  // no number: the old value stays
    // Signed comparisons: a negative value is below min, not a huge number.
    const int v = *value < min ? min : *value > max ? max : *value;
    // An upright slider is reversed only for a range that starts at 0; for any other min the
    // slider is left unmoved, but the value is still clamped and stored.
    if (vertical && min != 0)
        WalertBox(48, "OKFSUB(iMin=%d,iMax=%d,bVertical=%d)", min, max, 1);
    else
        SetSliderQuietly(slider, vertical ? max - v : v);
    *value = v;
    if (copy)
        *copy = v;
    if (buddy)
        buddy->setText(QString::number(v));
}

// Families already listed are skipped. Each entry carries its charset as item data, which
// OnSelchangeFontCombo reads back.
void FillFontCombo(QComboBox* combo, const char* selected)
{
    if (!combo)
        return;
    combo->clear();
    for (const QString& family : QFontDatabase::families()) {
        if (combo->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
            continue;
        combo->addItem(family, CharsetOfFamily(family));
    }
    if (!selected || !*selected)
        return;
    // Like selecting a string in a list box: the first entry that begins
    // with the name, any case; an entry equal to it wins.
    const QString name = QString::fromLocal8Bit(selected);
    // MatchFixedString compares the whole text without regard to case, and MatchStartsWith also
    // ignores case. If neither finds the name, the selection is left as it is after filling.
    int index = combo->findText(name, Qt::MatchFixedString);
    if (index < 0)
        index = combo->findText(name, Qt::MatchStartsWith);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

// The face name is truncated to nameSize - 1 characters and always terminated. The charset comes
// from the entry's item data, and the preview is then repainted.
void OnSelchangeFontCombo(char* name, size_t nameSize, int* charset, QWidget* preview, QComboBox* combo)
{
    if (!name || nameSize == 0 || !charset || !preview || !combo) {
        gLogger.Log(0, "OnSelchangeFontCombo, NULL POINTOR");
        return;
    }
    const int index = combo->currentIndex();
    if (index < 0) {
        gLogger.Log(0, "OnSelchangeFontCombo, Could not get font selection");
        return;
    }
    const QByteArray face = combo->itemText(index).toLocal8Bit();
    std::snprintf(name, nameSize, "%s", face.constData());
    *charset = combo->itemData(index).toInt();
    preview->update();
}

// Opens modally over the active window. On cancel, false is returned and *colour is left
// unchanged.
bool DoChooseColorDlg(COLORREF* colour)
{
    if (!colour)
        return false;
    QColorDialog dialog(ToQColor(*colour), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *colour = ToColorRef(dialog.selectedColor());
    return true;
}

CColorSwatch::CColorSwatch(QWidget* parent, bool clickable) : QFrame(parent), m_bClickable(clickable)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMinimumSize(24, 18);
    setAutoFillBackground(true);
    SetColor(m_Color);
    if (clickable)
        setCursor(Qt::PointingHandCursor);
}

void CColorSwatch::SetColor(COLORREF colour)
{
    m_Color = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    setPalette(p);
}

// Accepting the press makes the release come back to this widget. Presses it does not accept go on
// to its parent.
void CColorSwatch::mousePressEvent(QMouseEvent* event)
{
    if (m_bClickable && event->button() == Qt::LeftButton)
        event->accept();
    else
        QFrame::mousePressEvent(event);  // ignored: the dialog sees the press
}

// clicked fires only when the release is inside the swatch, so dragging off it before letting go
// cancels the click.
void CColorSwatch::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bClickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        event->accept();
        emit clicked();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}
