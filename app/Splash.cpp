/*
 * Shows a splash window over the main window while start-up goes on. It draws a picture with
 * outlined titles and a changing line of text, and repaints on each timer tick. Past kLastTick it
 * closes itself and calls the afterSplash callback. gSplash holds the one window on show; while it
 * exists, an application-wide event filter swallows key presses and mouse clicks.
 * EnableSplashScreen must have turned the splash on before ShowSplashScreen shows anything.
 */
#include "app/Splash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "app/TipPictures.h"
#include "engine/EffectTable.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {

bool gSplashEnabled = false;
CSplashWnd* gSplash = nullptr;

QFont SplashFont(int pixelHeight)
{
    QFont font("Arial");
    font.setBold(true);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace

const char* const CSplashWnd::kLoadingTexts[13] = {
    "Loading DLLs...",  "Registry settings...", "Vector library...", "Vector interface...", "PostScript lib...",
    "Enhanced PS lib...", "Vic32 autoload...",   "Static lib...",     "Dynamic lib...",      "Link-unlink...",
    "Autoload...",      "DLL deload...",        "DLL link...",
};

void EnableSplashScreen(bool enable) { gSplashEnabled = enable; }

void ShowSplashScreen(QWidget* parent, std::function<void()> afterSplash)
{
    // A second call while a splash is up, or any call before EnableSplashScreen(true), does
    // nothing.
    if (!gSplashEnabled || gSplash)
        return;
    QPixmap picture = SplashPicture();
    if (picture.isNull()) {
        MsgBox("Splash screen could not load bitmap");
        return;
    }
    gSplash = new CSplashWnd(parent, std::move(picture), std::move(afterSplash));
    gSplash->show();
    gSplash->repaint();
}

bool PreTranslateAppMessage(const QEvent* event)
{
    if (!gSplash || !event)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        // Keys and left, right or middle clicks are reported as handled, so they reach no widget
        // while the splash is up; every other event passes through.
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: {
        const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
        return button == Qt::LeftButton || button == Qt::RightButton || button == Qt::MiddleButton;
    }
    default:
        return false;
    }
}

CSplashWnd::CSplashWnd(QWidget* parent, QPixmap picture, std::function<void()> afterSplash)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_Picture(std::move(picture)),
      m_AfterSplash(std::move(afterSplash))
{
    // With this attribute, close() leads to the window's deletion, and the destructor then removes
    // the filter.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    setFixedSize(m_Picture.size());
    // The window is centred on the parent's screen, or on the primary screen when there is no
    // parent.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Installed on the application, the filter sees every object's events, not just this window's.
    qApp->installEventFilter(this);
    m_Timer.start(kTickMs, this);
}

CSplashWnd::~CSplashWnd()
{
    qApp->removeEventFilter(this);
    // OnTick clears gSplash before closing, so this test matters only when the window goes some
    // other way.
    if (gSplash == this)
        gSplash = nullptr;
}

CSplashWnd* CSplashWnd::Current() { return gSplash; }

bool CSplashWnd::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateAppMessage(event) || QWidget::eventFilter(watched, event);
}

void CSplashWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_Timer.timerId())
        OnTick();
}

void CSplashWnd::OnTick()
{
    if (m_iTicks > kLastTick) {
        m_Timer.stop();
        // The callback is moved out before closing so it does not depend on the window. gSplash is
        // cleared first so input flows again and the callback may show a new splash.
        std::function<void()> after = std::move(m_AfterSplash);
        gSplash = nullptr;
        close();  // deletes the window
        if (QWidget* main = parentWidget())
            main->update();
        if (after)
            after();
        return;
    }
    // Each tick repaints, so the text line changes every kTickMs. The window closes on the first
    // tick after m_iTicks has passed kLastTick.
    update();
    ++m_iTicks;
}

void CSplashWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_Picture);
    // The picture's size is stored here for DrawOutlined's centring.
    m_iWidth = m_Picture.width();
    m_iHeight = m_Picture.height();
    painter.setFont(SplashFont(48));
    DrawOutlined(painter, "VARISTEL 15", 32);
    DrawOutlined(painter, "O L V E X", 96);
    painter.setFont(SplashFont(16));
    // A coin, then a loading text or the effect of the tick's row.
    const int coin = RandomInt(0, 1);
    QString line;
    if (coin) {
        const int text = RandomInt(0, 12);
        line = kLoadingTexts[text];
    } else {
        // Taken modulo kNumEffects + 1, the rising tick count steps through rows 0 to kNumEffects
        // in turn and then starts again.
        line = EffectTable[m_iTicks % (kNumEffects + 1)].szName;
    }
    // The line's top sits 48 pixels above the picture's bottom edge.
    DrawOutlined(painter, line, m_iHeight - 48);
}

// Black at the eight neighbours and the place itself, then white on top,
// centred horizontally with y the text's top.
void CSplashWnd::DrawOutlined(QPainter& painter, const QString& text, int y)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    // For example, a 400-pixel-wide picture and 200-pixel-wide text give x = 100.
    const int x = (m_iWidth - width) / 2;
    // drawText takes a baseline, so adding the ascent turns the top y into one.
    const int baseline = y + painter.fontMetrics().ascent();
    painter.setPen(Qt::black);
    // Nine black copies, each one pixel apart, form the outline; the white copy drawn last covers
    // the middle.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            painter.drawText(x + dx, baseline + dy, text);
    painter.setPen(Qt::white);
    painter.drawText(x, baseline, text);
}
