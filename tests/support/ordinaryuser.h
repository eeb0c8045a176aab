#pragma once
// Runs a part of a test as a user to whom the permission bits apply, for the cases where an
// unreadable or unwritable file is the fault: root reads and writes whatever the bits say.

#include <QFile>
#include <QProcess>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

// While it lives, a test running as root is the unprivileged user nobody (keeping root as its
// saved identity, to which it returns at the end); the files such a user owns are handed to
// nobody first. Run by anyone else, the bits alone do it.
class OrdinaryUser
{
public:
    static constexpr uid_t kNobody = 65534;
    static bool isRoot() { return geteuid() == 0; }

    // Lets `path` be written by the ordinary user: its own files as root, nothing to do else.
    static void owns(const QString &path)
    {
        if (isRoot())
            QProcess::execute(QStringLiteral("chown"),
                              {QStringLiteral("-R"), QStringLiteral("65534:65534"), path});
    }
    // Every user may read the tree and pass its folders; nobody must read the data as root made it.
    static void readable(const QString &path)
    {
        QProcess::execute(QStringLiteral("chmod"),
                          {QStringLiteral("-R"), QStringLiteral("a+rX"), path});
    }
    static void unwritable(const QString &path)
    {
        chmod(QFile::encodeName(path).constData(), 0555);
    }
    static void writable(const QString &path) { chmod(QFile::encodeName(path).constData(), 0755); }

    OrdinaryUser()
    {
        if (isRoot())
            m_switched = setresgid(kNobody, kNobody, 0) == 0 && setresuid(kNobody, kNobody, 0) == 0;
    }
    ~OrdinaryUser()
    {
        if (m_switched) {
            [[maybe_unused]] const int u = setresuid(0, 0, 0);
            [[maybe_unused]] const int g = setresgid(0, 0, 0);
        }
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;
    bool ok() const { return !isRoot() || m_switched; }

private:
    bool m_switched = false;
};
