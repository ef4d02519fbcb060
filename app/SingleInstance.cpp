#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "platform/sys/SysInfo.h"

namespace {

constexpr int kConnectMs = 1000;
constexpr QByteArrayView kShowMessage = "show\n";

}  // namespace

CSingleInstance::CSingleInstance(const QString& name, QObject* parent)
    // Per user: two users of one machine each run their own copy.
    : QObject(parent), m_Name(name + "-" + QString::fromStdString(UserName()))
{
}

CSingleInstance::~CSingleInstance() { Release(); }

bool CSingleInstance::Acquire()
{
    m_pLock = std::make_unique<QLockFile>(QDir(QDir::tempPath()).filePath(m_Name + ".lock"));
    // Held for the whole run: only a lock whose process has died is stale.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_pLock.reset();
        return false;
    }
    // A socket left by a copy that crashed is ours to replace: we hold the lock.
    QLocalServer::removeServer(m_Name);
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CSingleInstance::OnNewConnection);
    m_pServer->listen(m_Name);  // without it the copy still runs alone
    return true;
}

bool CSingleInstance::AskRunningCopyToShow()
{
    QLocalSocket socket;
    socket.connectToServer(m_Name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(kShowMessage.data(), kShowMessage.size());
    const bool sent = socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    return sent;
}

void CSingleInstance::Release()
{
    if (m_pServer) {
        m_pServer->close();
        delete m_pServer;
        m_pServer = nullptr;
    }
    if (m_pLock) {
        m_pLock->unlock();
        m_pLock.reset();
    }
}

void CSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        auto readRequest = [this, socket] {
            if (socket->readAll().contains('\n'))
                emit showRequested();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readRequest();
    }
}
