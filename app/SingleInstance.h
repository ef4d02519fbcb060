// One running copy of the program per user: the first copy holds a lock file
// and listens on a local socket; a later copy finds the lock, asks the first
// one through the socket to bring its window to the front, and ends.
#pragma once

#include <memory>

#include <QObject>
#include <QString>

class QLocalServer;
class QLockFile;

class CSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CSingleInstance(const QString& name, QObject* parent = nullptr);
    ~CSingleInstance() override;

    // True when this is the first copy: it then holds the lock and listens
    // for later copies until Release.
    bool Acquire();
    // Asks the copy holding the lock to show its window; false when it could
    // not be reached.
    bool AskRunningCopyToShow();
    void Release();

signals:
    // A later copy asked this one to come forward.
    void showRequested();

private:
    void OnNewConnection();

    QString m_Name;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
};
