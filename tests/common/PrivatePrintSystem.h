// SPDX-License-Identifier: MIT
// A print system of the test's own: a private CUPS scheduler whose raw queues send every job to
// a listener of the test, so that printing is checked without any printer of the machine's.
#pragma once

#include "TestEnvironment.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

namespace ratemesh::test {

// Takes what the print queue's socket backend sends, one connection per job, as a printer on
// the network would.
class JobListener
{
public:
    bool start()
    {
        m_stop = false;
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_socket, 4) != 0
            || ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return false;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { run(); });
        return true;
    }

    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

    int port() const { return m_port; }

    std::vector<QByteArray> jobs() const
    {
        std::lock_guard lock(m_mutex);
        return m_jobs;
    }

private:
    void run()
    {
        while (!m_stop) {
            pollfd ready {m_socket, POLLIN, 0};
            if (::poll(&ready, 1, 100) <= 0)
                continue;
            const int connection = ::accept(m_socket, nullptr, nullptr);
            if (connection < 0)
                continue;
            QByteArray data;
            char buffer[65536];
            for (;;) {
                pollfd in {connection, POLLIN, 0};
                if (::poll(&in, 1, 10000) <= 0)
                    break;
                const ssize_t n = ::read(connection, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                data.append(buffer, n);
            }
            ::close(connection);
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(data);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_jobs;
};

// The scheduler runs tests/printing/private-cupsd in this process's private print-system folder,
// where the test main points CUPS_SERVER (TestEnvironment.h); it is there only between start()
// and stop(). Queues added with addQueue() print to the listener.
class PrivatePrintSystem
{
public:
    ~PrivatePrintSystem() { stop(); }

    /// False when the scheduler is missing (skipReason()) or did not come up (failure()).
    bool start()
    {
        m_skipReason.clear();
        m_failure.clear();
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        if (cupsd.isEmpty()) {
            m_skipReason
                = "cupsd is not installed (Debian package cups), so no print system can run";
            return false;
        }
        QDir(dir()).removeRecursively();
        if (!m_listener.start()) {
            m_failure = "could not open a local port for the print queue";
            return false;
        }
        // From the source folder CMake names: __FILE__ is relative where ccache rewrites paths
        // for a shared cache, and the tests do not run where they were compiled.
        const std::filesystem::path script
            = std::filesystem::path(RATEMESH_SOURCE_DIR) / "tests" / "printing" / "private-cupsd";
        m_scheduler = new QProcess;
        m_scheduler->setProcessChannelMode(QProcess::MergedChannels);
        m_scheduler->start(QString::fromStdString(script.string()), {dir()});
        if (!m_scheduler->waitForStarted(5000)) {
            m_failure = "could not start " + script.string();
            return false;
        }
        if (!waitForScheduler()) {
            m_failure = "the private cupsd did not come up: "
                + QString::fromLocal8Bit(m_scheduler->readAll()).toStdString() + "\n"
                + errorLog().toStdString();
            return false;
        }
        return true;
    }

    void stop()
    {
        if (m_scheduler) {
            m_scheduler->terminate();
            if (!m_scheduler->waitForFinished(10000))
                m_scheduler->kill();
            m_scheduler->waitForFinished(5000);
            delete m_scheduler;
            m_scheduler = nullptr;
            QDir(dir()).removeRecursively();
        }
        m_listener.stop();
    }

    const std::string &skipReason() const { return m_skipReason; }
    const std::string &failure() const { return m_failure; }

    /// A raw queue named `name` that sends its jobs to the listener.
    bool addQueue(const QString &name)
    {
        return admin(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), name, QStringLiteral("-v"),
                      QStringLiteral("socket://127.0.0.1:%1").arg(m_listener.port()),
                      QStringLiteral("-E")});
    }

    /// Runs one of the print system's commands on the scheduler; a failure goes to failure().
    bool admin(const QString &command, const QStringList &args)
    {
        const QString program = QStandardPaths::findExecutable(
            command, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program.isEmpty() ? command : program, args);
        if (process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return true;
        m_failure = (command + QLatin1Char(' ') + args.join(QLatin1Char(' ')) + QStringLiteral(": ")
                     + QString::fromLocal8Bit(process.readAll()))
                        .toStdString();
        return false;
    }

    /// The documents the queues have sent so far, in order.
    std::vector<QByteArray> jobs() const { return m_listener.jobs(); }

    /// The scheduler's errors and warnings, for a failure's message.
    static QString errorLog()
    {
        QFile log(dir() + QStringLiteral("/log/error_log"));
        if (!log.open(QIODevice::ReadOnly))
            return QStringLiteral("(no error log)");
        QString text;
        for (const QByteArray &line : log.readAll().split('\n'))
            if (line.startsWith("E ") || line.startsWith("W "))
                text += QString::fromLocal8Bit(line) + QLatin1Char('\n');
        return text;
    }

    static QString dir() { return QString::fromStdString(privatePrintSystemDir()); }

private:
    bool waitForScheduler()
    {
        const std::string path = privatePrintSystemDir() + "/cups.sock";
        for (int attempt = 0; attempt < 150; ++attempt) {
            if (m_scheduler->state() == QProcess::NotRunning)
                return false;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            path.copy(address.sun_path, sizeof address.sun_path - 1);
            const bool up
                = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            if (up)
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    JobListener m_listener;
    QProcess *m_scheduler = nullptr;
    std::string m_skipReason;
    std::string m_failure;
};

} // namespace ratemesh::test
