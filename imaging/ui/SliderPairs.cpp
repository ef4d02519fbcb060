/*
 * Keeps a slider and an edit box in step with one bound number, as a real pair on a fixed
 * 0..kSliderSteps slider or as an integer pair whose slider positions are the values themselves.
 * Init or InitLocal binds the number and calls InitCommon, which drops old connections, validates
 * through CheckSetup, puts the slider and edit box in step with the value, and then starts
 * listening. CSldrPairLinks routes each user signal to OnScroll, OnBuddyChange or OnBuddyKillFocus
 * and then to the optional notifier. A pair that fails CheckSetup is unbound (null value pointer),
 * so later calls give a message and do nothing.
 */
#include "imaging/ui/SliderPairs.h"

#include <cmath>
#include <cstdio>

#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// Only the first and last characters are checked. For example, "%6.2f" passes for 'f' and "%d"
// passes for 'd', but "%5.1lf" also passes for 'f'.
bool FormatIsOf(const std::string& format, char conversion)
{
    return !format.empty() && format.front() == '%' && format.back() == conversion;
}

template <typename T>
QString FormatNumber(const std::string& format, T v)
{
    // snprintf truncates anything longer than the buffer instead of overrunning it.
    char text[400];  // the widest "%f" of a double is about 320 characters
    std::snprintf(text, sizeof text, format.c_str(), v);
    return QString::fromLatin1(text);
}

// The edit text read as "%f" reads it: a single-precision number. Text that
// is no number (or NaN) gives fallback.
double ReadSinglePrecision(const QString& text, double fallback)
{
    // Because the text is read into a float, typed values carry only single precision: "0.1" is
    // stored as the nearest float, not the nearest double.
    float f = 0.0f;
    if (std::sscanf(text.toLatin1().constData(), "%f", &f) != 1 || std::isnan(f))
        return fallback;
    return f;
}

// Only the dialog is repainted, not the individual controls, and a null dialog is tolerated.
void RepaintUnless(bool noInvalidate, QWidget* dialog)
{
    if (!noInvalidate && dialog)
        dialog->update();
}

}  // namespace

void CSldrPairLinks::Connect(QSlider* slider, QLineEdit* buddy, std::function<void()> onScroll,
                             std::function<void()> onBuddyChange, std::function<void()> onBuddyKillFocus)
{
    // Dropping first means that a second Connect replaces the earlier links instead of adding to
    // them. Without it, every user change would run the handlers twice.
    Drop();
    // Each connection's context object is the sending widget, so Qt also removes the connection
    // when that widget is destroyed.
    m_Connections.push_back(QObject::connect(slider, &QSlider::valueChanged, slider,
                                             ThenNotify(std::move(onScroll), CtlEvent::Scrolled)));
    // textEdited and editingFinished come from the user only, never from
    // setText, so the pair's own writes do not come back to it.
    m_Connections.push_back(QObject::connect(buddy, &QLineEdit::textEdited, buddy,
                                             ThenNotify(std::move(onBuddyChange), CtlEvent::TextChanged)));
    m_Connections.push_back(QObject::connect(buddy, &QLineEdit::editingFinished, buddy,
                                             ThenNotify(std::move(onBuddyKillFocus), CtlEvent::EditDone)));
}

// The handler runs before the notifier, so the notifier always sees the value already stored and
// the controls already updated. The lambda captures this, which is why the destructor must drop
// the connections before the links object goes away.
std::function<void()> CSldrPairLinks::ThenNotify(std::function<void()> handler, CtlEvent event)
{
    // Init leaves m_Notifier empty, so SetChangeNotifier may be called before or after Init.
    return [this, handler = std::move(handler), event] {
        handler();
        if (m_Notifier)
            m_Notifier(event);
    };
}

void CSldrPairLinks::Drop()
{
    for (const auto& c : m_Connections)
        QObject::disconnect(c);
    m_Connections.clear();
}

// ---- real pair ----

void CDblSldrPair::Init(double* value, double min, double max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                        bool noInvalidate, const char* format, bool inverted)
{
    // The pair does not own *value, which must outlive the pair or the next Init.
    m_pVal = value;
    InitCommon(min, max, buddy, slider, dialog, noInvalidate, format, inverted);
}

void CDblSldrPair::InitLocal(double initial, double min, double max, QLineEdit* buddy, QSlider* slider,
                             QWidget* dialog, bool noInvalidate, const char* format, bool inverted)
{
    m_dLocalVal = initial;
    m_pVal = &m_dLocalVal;
    InitCommon(min, max, buddy, slider, dialog, noInvalidate, format, inverted);
}

void CDblSldrPair::InitCommon(double min, double max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                              bool noInvalidate, const char* format, bool inverted)
{
    // Existing connections are dropped before the fields change, so old controls cannot call in
    // while the pair is half reconfigured.
    m_Links.Drop();
    m_dMin = min;
    m_dMax = max;
    m_pcsBuddy = buddy;
    m_pSld = slider;
    m_pDlg = dialog;
    m_bNoInvalidate = noInvalidate;
    m_bInverted = inverted;
    // A null format keeps whatever format the pair already has, which after an earlier Init with a
    // format is that format, not "%6.2f".
    if (format)
        m_csFormat = format;
    if (!CheckSetup()) {
        Unbind();
        return;
    }
    SetSliderRangeQuietly(m_pSld, 0, kSliderSteps);
    // SetVal clamps the starting value into min..max. For example, an initial 5 with range 0..2 is
    // stored as 2.
    SetVal(*m_pVal);
    Listen();
}

// Checks run in order and stop at the first failure, so only one message appears even when several
// things are wrong.
bool CDblSldrPair::CheckSetup()
{
    if (!m_pVal) {
        WalertBox(48, "Dsp1 : pVal==NULL");
        return false;
    }
    if (!m_pDlg) {
        WalertBox(48, "Dsp2 : pDlg==NULL");
        return false;
    }
    if (!m_pSld) {
        WalertBox(48, "Dsp3 : pSld==NULL");
        return false;
    }
    if (!m_pcsBuddy) {
        WalertBox(48, "Dsp4 : pcsBuddy==NULL");
        return false;
    }
    // Writing the test as !(min < max) also rejects a NaN bound.
    if (!(m_dMin < m_dMax)) {
        WalertBox(48, "Dsp5 : %6.3f <= %6.3f ", m_dMax, m_dMin);
        return false;
    }
    if (m_csFormat.empty() || m_csFormat.front() != '%') {
        WalertBox(48, "Dsp6 : Format=<%s>", m_csFormat.c_str());
        return false;
    }
    if (!FormatIsOf(m_csFormat, 'f')) {
        WalertBox(48, "Dsp:Format=<%s>", m_csFormat.c_str());
        return false;
    }
    return true;
}

void CDblSldrPair::StoreClamped(double v)
{
    if (!m_pVal)
        return;
    *m_pVal = std::isnan(v) ? m_dMin : v < m_dMin ? m_dMin : v > m_dMax ? m_dMax : v;
}

void CDblSldrPair::SetVal(double v)
{
    if (!CheckSetup())
        return;
    StoreClamped(v);
    SetSliderQuietly(m_pSld, SliderPosition(*m_pVal));
    WriteBuddyText();
}

double CDblSldrPair::GetVal()
{
    if (!m_pVal) {
        MsgBox("GetVal on empty double slider pair");
        return 0.0;
    }
    return *m_pVal;
}

void CDblSldrPair::OnScroll()
{
    if (!m_pSld) {
        WalertBox(48, "CDblSldrPair::OnScroll(), m_pSld is a bad pointer:=%d", 0);
        return;
    }
    if (!m_pVal)
        return;
    // The position maps linearly onto min..max. With min 0, max 2 and position 2500, steps is 2500
    // and the value is 0 + 2 * 2500 / 10000 = 0.5. If the pair is inverted, position 2500 gives
    // steps 7500 and the value 1.5.
    const int p = m_pSld->value();
    const int steps = m_bInverted ? kSliderSteps - p : p;
    *m_pVal = m_dMin + (m_dMax - m_dMin) * steps / kSliderSteps;
    WriteBuddyText();
    Repaint();
}

// This runs on every keystroke. It updates the value and the slider but leaves the edit text
// alone, so the text being typed is not reformatted under the cursor.
void CDblSldrPair::OnBuddyChange()
{
    UpdateFromBuddy();
}

void CDblSldrPair::OnBuddyKillFocus()
{
    // Reformatting waits until focus is lost. For example, typing "5" with range 0..2 stores 2 at
    // once, but the box shows "5" until the user leaves it, when "%6.2f" rewrites it as "  2.00".
    if (UpdateFromBuddy())
        WriteBuddyText();
}

bool CDblSldrPair::UpdateFromBuddy()
{
    if (!CheckSetup())
        return false;
    // Text that is not a number falls back to min, so clearing the box sets the value to min.
    double v = ReadSinglePrecision(m_pcsBuddy->text(), m_dMin);
    v = v < m_dMin ? m_dMin : v > m_dMax ? m_dMax : v;
    if (m_bInverted && m_dMin != 0.0)
        WalertBox(48, "OKFDSB");  // the slider stays where it is
    else
        SetSliderQuietly(m_pSld, SliderPosition(v));
    *m_pVal = v;
    Repaint();
    return true;
}

// This is the inverse of OnScroll's mapping. With min 0 and max 2, the value 0.5 gives 0.5 * 10000
// / 2 = 2500, or 7500 if the pair is inverted. The division cannot be by zero, because CheckSetup
// requires min < max.
int CDblSldrPair::SliderPosition(double v) const
{
    const int position = TruncToInt((v - m_dMin) * kSliderSteps / (m_dMax - m_dMin));
    return m_bInverted ? kSliderSteps - position : position;
}

void CDblSldrPair::WriteBuddyText()
{
    if (m_pcsBuddy && m_pVal)
        m_pcsBuddy->setText(FormatNumber(m_csFormat, *m_pVal));
}

void CDblSldrPair::Repaint()
{
    RepaintUnless(m_bNoInvalidate, m_pDlg);
}

void CDblSldrPair::Unbind()
{
    m_Links.Drop();
    // A null m_pVal is what marks the pair as unbound for GetVal, StoreClamped and WriteBuddyText.
    m_pVal = nullptr;
}

void CDblSldrPair::Listen()
{
    // The lambdas capture this, so the pair must not be moved while it listens. Copying and
    // assignment are deleted for that reason.
    m_Links.Connect(
        m_pSld, m_pcsBuddy, [this] { OnScroll(); }, [this] { OnBuddyChange(); }, [this] { OnBuddyKillFocus(); });
}

// ---- integer pair ----

void CIntSldrPair::Init(int* value, int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                        bool noInvalidate, const char* format, bool /*inverted*/)
{
    m_piVal = value;
    InitCommon(min, max, buddy, slider, dialog, noInvalidate, format);
}

void CIntSldrPair::InitLocal(int initial, int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                             bool noInvalidate, const char* format, bool /*inverted*/)
{
    m_iLocalVal = initial;
    m_piVal = &m_iLocalVal;
    InitCommon(min, max, buddy, slider, dialog, noInvalidate, format);
}

void CIntSldrPair::InitCommon(int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                              bool noInvalidate, const char* format)
{
    m_Links.Drop();
    m_iMin = min;
    m_iMax = max;
    m_pcsBuddy = buddy;
    m_pSld = slider;
    m_pDlg = dialog;
    m_bNoInvalidate = noInvalidate;
    if (format)
        m_csFormat = format;
    if (!CheckSetup()) {
        Unbind();
        return;
    }
    // The value is shown as it is; it is clamped when it is next set or typed.
    SetSliderRangeQuietly(m_pSld, m_iMin, m_iMax);
    // The slider range is min..max, so the value is used directly as a position.
    SetSliderQuietly(m_pSld, *m_piVal);
    WriteBuddyText();
    Listen();
}

bool CIntSldrPair::CheckSetup()
{
    if (!m_piVal) {
        WalertBox(48, "USP m_piVal (%p) error.\nm_iMin=%d, m_iMax=%d", static_cast<void*>(m_piVal), m_iMin, m_iMax);
        return false;
    }
    if (!m_pDlg) {
        WalertBox(48, "USP : m_pDlg==NULL");
        return false;
    }
    if (!m_pSld) {
        WalertBox(48, "USP : m_pSld==NULL");
        return false;
    }
    if (!m_pcsBuddy) {
        WalertBox(48, "USP : m_pcsBuddy==NULL");
        return false;
    }
    if (m_iMin >= m_iMax) {
        WalertBox(48, "USP : min max errors : \n%d <= %d ", m_iMax, m_iMin);
        return false;
    }
    // This limit keeps min and max within ±kSliderLimit, that is ±32000.
    if (m_iMin < -kSliderLimit || m_iMax > kSliderLimit) {
        WalertBox(48, "USP : min(%d) max(%d) out of 16 bit slider range : \n", m_iMin, m_iMax);
        return false;
    }
    if (!FormatIsOf(m_csFormat, 'd')) {
        WalertBox(48, "Cisp::USP : Format error: <%s>", m_csFormat.c_str());
        return false;
    }
    return true;
}

void CIntSldrPair::StoreClamped(int v)
{
    if (m_piVal)
        *m_piVal = v < m_iMin ? m_iMin : v > m_iMax ? m_iMax : v;
}

void CIntSldrPair::SetIntVal(int v)
{
    if (!CheckSetup())
        return;
    StoreClamped(v);
    SetSliderQuietly(m_pSld, *m_piVal);
    WriteBuddyText();
}

int CIntSldrPair::GetIntVal()
{
    if (!m_piVal) {
        MsgBox("GetIntVal on empty Int Slider Pair");
        return 0;
    }
    return *m_piVal;
}

void CIntSldrPair::OnScroll()
{
    // The setup is checked again on every scroll, so a pair that became unbound stops reacting
    // instead of writing through a null pointer.
    if (!CheckSetup())
        return;
    *m_piVal = m_pSld->value();
    WriteBuddyText();
    Repaint();
}

void CIntSldrPair::OnBuddyChange()
{
    UpdateFromBuddy();
}

void CIntSldrPair::OnBuddyKillFocus()
{
    if (UpdateFromBuddy())
        WriteBuddyText();
}

bool CIntSldrPair::UpdateFromBuddy()
{
    if (!CheckSetup())
        return false;
    QString text = m_pcsBuddy->text();
    // All blanks are removed, not just leading ones. For example, "1 000" becomes "1000" and is
    // read as 1000.
    text.removeIf([](QChar c) { return c.isSpace(); });
    // The text is written back only when blanks were removed. Since setText is not a user edit, it
    // does not emit textEdited and so does not re-enter this handler.
    if (text != m_pcsBuddy->text())
        m_pcsBuddy->setText(text);
    // Empty text therefore sets the value to min. Trailing non-digits are ignored by
    // ReadLeadingInt, so "12px" gives 12.
    int v = m_iMin;
    if (!text.isEmpty())
        ReadLeadingInt(text, &v);  // no number: min stays
    // Clamping happens before the slider moves, so a typed 99999 with range 0..100 stores 100 and
    // moves the slider to 100.
    StoreClamped(v);
    SetSliderQuietly(m_pSld, *m_piVal);
    Repaint();
    return true;
}

void CIntSldrPair::WriteBuddyText()
{
    if (m_pcsBuddy && m_piVal)
        m_pcsBuddy->setText(FormatNumber(m_csFormat, *m_piVal));
}

void CIntSldrPair::Repaint()
{
    RepaintUnless(m_bNoInvalidate, m_pDlg);
}

void CIntSldrPair::Unbind()
{
    m_Links.Drop();
    m_piVal = nullptr;
}

void CIntSldrPair::Listen()
{
    m_Links.Connect(
        m_pSld, m_pcsBuddy, [this] { OnScroll(); }, [this] { OnBuddyChange(); }, [this] { OnBuddyKillFocus(); });
}
