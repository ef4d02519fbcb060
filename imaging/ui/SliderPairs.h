// Slider pairs: a slider beside an edit box, both kept in step with one
// bound number (the caller's variable, or the pair's own storage).
//
// A real pair's slider always runs 0..10000; an integer pair's slider runs
// over the pair's own range, positions being values. An inverted real pair
// serves upright sliders, whose top is position 0, so its largest value sits
// at the top.
//
// Once set up, a pair listens to its controls itself: a user's slider move
// calls OnScroll, typing calls OnBuddyChange, leaving the edit box (or
// Return) calls OnBuddyKillFocus, and then the change notifier, if any, is
// told. The pair's own writes (SetVal, reformatting) are not reported as user
// changes. The dialog is repainted after each change unless m_bNoInvalidate.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QMetaObject>

#include "imaging/ui/DlgHelpers.h"

class QLineEdit;
class QSlider;
class QWidget;

// How a pair listens to its controls: the signal connections (dropped when
// the pair is set up again or destroyed, as the controls may outlive it) and
// the notifier told after each handled user change.
class CSldrPairLinks {
public:
    CSldrPairLinks() = default;
    CSldrPairLinks(const CSldrPairLinks&) = delete;
    CSldrPairLinks& operator=(const CSldrPairLinks&) = delete;
    ~CSldrPairLinks() { Drop(); }

    void Connect(QSlider* slider, QLineEdit* buddy, std::function<void()> onScroll,
                 std::function<void()> onBuddyChange, std::function<void()> onBuddyKillFocus);
    void Drop();
    void SetNotifier(std::function<void(CtlEvent)> notifier) { m_Notifier = std::move(notifier); }

private:
    std::function<void()> ThenNotify(std::function<void()> handler, CtlEvent event);

    std::vector<QMetaObject::Connection> m_Connections;
    std::function<void(CtlEvent)> m_Notifier;
};

class CDblSldrPair {
public:
    static constexpr int kSliderSteps = 10000;

    CDblSldrPair() = default;
    CDblSldrPair(const CDblSldrPair&) = delete;
    CDblSldrPair& operator=(const CDblSldrPair&) = delete;

    // Binds *value; format null keeps "%6.2f" (it must begin with '%' and
    // end in 'f').
    void Init(double* value, double min, double max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
              bool noInvalidate, const char* format = nullptr, bool inverted = false);
    // Binds the pair's own storage, starting at initial.
    void InitLocal(double initial, double min, double max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                   bool noInvalidate, const char* format = nullptr, bool inverted = false);
    void InitCommon(double min, double max, QLineEdit* buddy, QSlider* slider, QWidget* dialog, bool noInvalidate,
                    const char* format, bool inverted);
    // False, after a message naming the first fault, when the pair cannot work.
    bool CheckSetup();

    void StoreClamped(double v);
    void SetVal(double v);
    double GetVal();

    void OnScroll();
    void OnBuddyChange();
    void OnBuddyKillFocus();
    bool UpdateFromBuddy();

    // Told after every change the user made through the pair's controls.
    void SetChangeNotifier(std::function<void(CtlEvent)> notifier) { m_Links.SetNotifier(std::move(notifier)); }

    double* m_pVal = nullptr;
    QLineEdit* m_pcsBuddy = nullptr;
    QWidget* m_pDlg = nullptr;
    QSlider* m_pSld = nullptr;
    bool m_bInverted = false;
    std::string m_csFormat = "%6.2f";
    double m_dLocalVal = 0.0;
    double m_dMin = 0.0;
    double m_dMax = 1.0;
    bool m_bNoInvalidate = true;

private:
    int SliderPosition(double v) const;
    void WriteBuddyText();
    void Repaint();
    void Unbind();
    void Listen();

    CSldrPairLinks m_Links;
};

class CIntSldrPair {
public:
    static constexpr int kSliderLimit = 32000;

    CIntSldrPair() = default;
    CIntSldrPair(const CIntSldrPair&) = delete;
    CIntSldrPair& operator=(const CIntSldrPair&) = delete;

    // Format null keeps "%d" (it must begin with '%' and end in 'd'). Integer
    // pairs are never inverted: the flag is taken for the common call shape
    // and ignored.
    void Init(int* value, int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog, bool noInvalidate,
              const char* format = nullptr, bool inverted = false);
    void InitLocal(int initial, int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog,
                   bool noInvalidate, const char* format = nullptr, bool inverted = false);
    void InitCommon(int min, int max, QLineEdit* buddy, QSlider* slider, QWidget* dialog, bool noInvalidate,
                    const char* format);
    bool CheckSetup();

    void StoreClamped(int v);
    void SetIntVal(int v);
    int GetIntVal();
    int GetVal() { return GetIntVal(); }

    void OnScroll();
    void OnBuddyChange();
    void OnBuddyKillFocus();
    bool UpdateFromBuddy();

    void SetChangeNotifier(std::function<void(CtlEvent)> notifier) { m_Links.SetNotifier(std::move(notifier)); }

    int* m_piVal = nullptr;
    int m_iLocalVal = 0;
    int m_iMin = 0;
    int m_iMax = 0;
    QLineEdit* m_pcsBuddy = nullptr;
    QWidget* m_pDlg = nullptr;
    QSlider* m_pSld = nullptr;
    bool m_bInverted = false;
    std::string m_csFormat = "%d";
    bool m_bNoInvalidate = false;

private:
    void WriteBuddyText();
    void Repaint();
    void Unbind();
    void Listen();

    CSldrPairLinks m_Links;
};
