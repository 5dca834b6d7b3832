#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QSocketNotifier;

/// Keeps Kestrove to one instance per user. The first instance holds a lock file and listens on a
/// local socket that only its own user may open and that answers only its own user; a later start
/// finds the lock held, sends "activate" over the socket and ends without touching any data file.
/// The socket is a plain Unix domain socket watched on the window thread: the program needs no
/// network library for it.
class QtSingleInstance : public QObject
{
    Q_OBJECT
public:
    /// directory: where the lock and the socket live (the user's private runtime directory by
    /// default); key: the name both carry (the program's name and the user id by default).
    explicit QtSingleInstance(QString directory = DefaultDirectory(),
                              QString key = DefaultKey(),
                              QObject *parent = nullptr);
    ~QtSingleInstance() override;

    /// True when this process is the first instance: it then holds the lock and listens. A socket
    /// file left behind by an instance that was killed is removed, but only while holding the lock,
    /// so a running instance's socket is never taken away.
    bool BecomePrimary();

    /// Asks the running instance to bring its window to the front. Retries for a while, since the
    /// first instance may still be starting; false when nobody answered.
    bool NotifyPrimary(int timeoutMs = 3000);

    QString SocketPath() const { return m_socketPath; }
    QString LockPath() const { return m_lockPath; }

    static QString DefaultDirectory();
    static QString DefaultKey();

Q_SIGNALS:
    /// Another start of the program asked this instance to come to the front.
    void activateRequested();

private:
    bool Listen();
    void AcceptClients();
    void ReadClient(int fd);
    void DropClient(int fd);
    struct Client;
    using Clients = std::vector<std::unique_ptr<Client>>;
    Clients::iterator FindClient(int fd);

    QString m_socketPath;
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier *m_listening = nullptr;
    Clients m_clients;
};

/// Returns normally (true) when no other instance runs; otherwise hands over to the running
/// instance and returns false, and the caller ends the process at once.
bool EnsureSingleInstance(QtSingleInstance &instance);
