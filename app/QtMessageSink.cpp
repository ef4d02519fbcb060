/*
 * Maps the core's message-box requests onto QMessageBox. The icon and button set are translated
 * in, and the pressed button is translated back to the IDYES, IDNO, IDCANCEL or IDOK code the core
 * expects.
 */
#include "app/QtMessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// An icon value outside the four known ones shows no icon.
QMessageBox::Icon ToQtIcon(unsigned icon)
{
    switch (icon) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}  // namespace

int QtMessageSink::ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon)
{
    QMessageBox box(ToQtIcon(icon), QString::fromLocal8Bit(caption), QString::fromLocal8Bit(text));
    // The box is application-modal: no other window takes input until it closes.
    box.setWindowModality(Qt::ApplicationModal);
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Any result that is not Yes, No or Cancel, such as Ok, is returned as IDOK.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}
