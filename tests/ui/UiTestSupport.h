// Helpers of the widget tests: acting as the user on controls and on modal
// dialogs.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>

#include <gtest/gtest.h>

#include "SourceDirs.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Utils.h"
#include "imaging/ui/DlgHelpers.h"
#include "support/PhotoLike.h"

// The application services of a widget test, installed for its lifetime: a
// photo-like preview image, the textures the program ships and a record of
// the help asked for.
class FakeUiServices : public CAppServices {
public:
    static constexpr const char* kContents = "<contents>";

    explicit FakeUiServices(SIZE imageSize = SIZE(300, 200)) : image(imageSize)
    {
        PaintPhotoLike(image);
        SetCurrentImage(&image);
        m_csTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");
        InstallAppServices(this);
    }
    ~FakeUiServices() override { InstallAppServices(nullptr); }
    FakeUiServices(const FakeUiServices&) = delete;
    FakeUiServices& operator=(const FakeUiServices&) = delete;

    void ShowHelp(const char* topic) override { helpTopics.push_back(topic ? topic : kContents); }

    CDADC image;
    std::vector<std::string> helpTopics;
};

// The control of the id as the widget type it is.
template <typename T>
T* ItemOf(const QWidget* dialog, int id)
{
    return qobject_cast<T*>(GetDlgItem(dialog, id));
}

// Types text into an edit box as the user would (textEdited follows).
inline void TypeText(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// The edit box loses the focus.
inline void LeaveEdit(QLineEdit* edit)
{
    emit edit->editingFinished();
}

// The user drags the slider to position.
inline void DragSlider(QSlider* slider, int position)
{
    slider->setValue(position);
}

// A left-button press on the widget at the point, as the user's click.
inline void Press(QWidget* widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// Runs act on the modal dialog of type T once it is open (call just before
// the code that runs it).
template <typename T>
void WhenModalOpens(std::function<void(T*)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<T*>(modal)) {
            act(dialog);
            return;
        }
        ADD_FAILURE() << "the expected modal dialog did not open";
        if (modal)
            modal->close();  // never leave the test hanging in exec
    });
}

// Keeps a picture as <folder>/<name>.png to look at: the folder
// VARIST_SCREENSHOTS names, else screenshots/ in the build's test folder.
inline void SaveScreenshotImage(const QImage& picture, const char* name)
{
    const char* chosen = std::getenv("VARIST_SCREENSHOTS");
    const QString folder = chosen ? QString(chosen) : QString("screenshots");
    QDir().mkpath(folder);
    picture.save(QString("%1/%2.png").arg(folder, name));
}

// Keeps a picture of the widget, as SaveScreenshotImage.
inline void SaveScreenshot(QWidget* widget, const char* name) { SaveScreenshotImage(widget->grab().toImage(), name); }
