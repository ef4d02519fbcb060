// The splash window of start-up: the splash picture with the product's name
// and a line of text that changes every 40 ms tick, for 130 ticks (about
// five seconds). While it is up, key presses and mouse button presses
// anywhere in the program are swallowed.
#pragma once

#include <functional>

#include <QBasicTimer>
#include <QPixmap>
#include <QWidget>

class QEvent;

class CSplashWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTickMs = 40;
    static constexpr int kLastTick = 128;  // the splash closes on the tick after this count

    // The loading texts the bottom line picks from.
    static const char* const kLoadingTexts[13];

    ~CSplashWnd() override;

    // The splash on show, or null.
    static CSplashWnd* Current();

    // One timer tick: closes the splash once the counter passed kLastTick,
    // else repaints and counts.
    void OnTick();
    int Ticks() const { return m_iTicks; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void ShowSplashScreen(QWidget*, std::function<void()>);
    CSplashWnd(QWidget* parent, QPixmap picture, std::function<void()> afterSplash);
    void DrawOutlined(QPainter& painter, const QString& text, int y);

    QPixmap m_Picture;
    int m_iWidth = 400;
    int m_iHeight = 250;
    int m_iTicks = 0;
    std::function<void()> m_AfterSplash;
    QBasicTimer m_Timer;
};

// Allows the splash (the application sets it at start-up, not in plug-in
// mode).
void EnableSplashScreen(bool enable);
// Shows the splash over parent unless it is not enabled or one is up;
// afterSplash runs when it closes (the main frame's tip of the day and
// plug-in offer).
void ShowSplashScreen(QWidget* parent, std::function<void()> afterSplash = {});
// True (the event is to be swallowed) while the splash is up and the event
// is a key press or a left, right or middle button press.
bool PreTranslateAppMessage(const QEvent* event);
