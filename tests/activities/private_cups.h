// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <cups/cups.h>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace talvinor::testing {

// A CUPS server of the test's own: its configuration, spool and logs in a temporary folder,
// reached through a socket there by this process (and by the tools given its path), with one
// cups-pdf queue. The queue holds every job it takes, so that a job can be read back and nothing
// is printed or written anywhere else.
class PrivateCups {
public:
    // The name under which start() adds the queue; tests print to it by this name.
    static constexpr const char* queue = "talvinor-pdf";

    PrivateCups() = default;
    // One object owns the process and its folder; a copy would have two owners stopping the same
    // server.
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;
    // The server is stopped before the members are destroyed, while its folder still exists.
    ~PrivateCups() { stop(); }

    // What is missing for the server, when the set-up did not install it.
    static std::optional<QString> missing() {
        // Only the first thing missing is named, the server before the printer description that
        // lpadmin needs.
        if (cupsd().isEmpty())
            return QStringLiteral("cupsd");
        if (!QFileInfo::exists(QString::fromLatin1(ppd)))
            return QString::fromLatin1(ppd);
        return std::nullopt;
    }

    // Starts the server and adds the queue; when the server cannot run here, why not.
    std::optional<QString> start() {
        if (!folder_.isValid())
            return QStringLiteral("no temporary folder");
        // QTemporaryDir opens its folder to the owner alone. Read and search rights for the others
        // (755) let processes running as lp, the user set below, get through to the spool.
        QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther);
        // These names are repeated in the paths of cups-files.conf below, and document() and log()
        // read from "spool" and "log", so a change must be made in each place.
        for (const char* sub : {"root", "spool", "cache", "state", "log", "tmp"})
            QDir(folder_.path()).mkpath(QString::fromLatin1(sub));
        const QString f = folder_.path();
        // No authentication and an open policy let lpadmin add the queue and the tests read jobs
        // back without a password. The socket is the only address listened on.
        write(QStringLiteral("cupsd.conf"), QStringLiteral("Listen %1\n"
                                                           "LogLevel warn\n"
                                                           "WebInterface No\n"
                                                           "Browsing No\n"
                                                           "DefaultAuthType None\n"
                                                           "<Location />\nOrder allow,deny\n"
                                                           "Allow all\n</Location>\n"
                                                           "<Policy default>\n<Limit All>\n"
                                                           "Order allow,deny\nAllow all\n"
                                                           "</Limit>\n</Policy>\n")
                                                .arg(socket()));
        // Each %1 becomes the temporary folder, so all that the server writes stays there.
        // ServerBin and DataDir point at the installed CUPS instead, since its backends and
        // filters are used as they are.
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                             "StateDir %1/state\nTempDir %1/tmp\nAccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "Printcap %1/printcap\nServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\nUser lp\nGroup lp\nSystemGroup root\n")
                  .arg(f));
        // Error output is merged in so that the message below can quote what cupsd said when it
        // gave up.
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground. Otherwise it would detach, and the state checks
        // and stop() would act on a process that has already ended.
        server_.start(cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"), f + u"/cupsd.conf"_qs,
                                QStringLiteral("-s"), f + u"/cups-files.conf"_qs});
        if (!server_.waitForStarted(10000))
            return u"cupsd does not start: "_qs + server_.errorString();
        bool answers = false;
        // A started process does not yet listen. Up to 200 tries 50 ms apart give it about ten
        // seconds, and the loop ends early if cupsd exits.
        for (int i = 0; i < 200 && !answers && server_.state() == QProcess::Running; ++i) {
            QThread::msleep(50);
            answers = listens();
        }
        if (!answers) {
            const QString why = QString::fromLocal8Bit(server_.readAll()) + log();
            stop();
            return u"cupsd does not answer here: "_qs + why;
        }
        // Placed after -p, the -E option enables the queue and makes it accept jobs; before it,
        // the same letter asks for encryption. Held indefinitely, a job keeps its file in the
        // spool and never reaches the cups-pdf backend.
        if (!tool("lpadmin",
                  {QStringLiteral("-p"), QString::fromLatin1(queue), QStringLiteral("-E"),
                   QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"),
                   QString::fromLatin1(ppd), QStringLiteral("-o"),
                   QStringLiteral("job-hold-until-default=indefinite")}))
            return u"lpadmin cannot add the queue: "_qs + log();
        // This process and its threads' CUPS calls go to this server from now on.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        // CUPS keeps this setting per thread, so the call covers the calling thread; the
        // environment variable covers threads that first use CUPS later, and child processes.
        cupsSetServer(QFile::encodeName(socket()).constData());
        return std::nullopt;
    }

    // May be called at any time and more than once: a server that is not running is left alone. A
    // polite end gets ten seconds to finish, then the process is killed.
    void stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }

    QString socket() const { return folder_.filePath(QStringLiteral("cups.sock")); }

    // Runs one of CUPS's tools on this server; whether it succeeded.
    bool tool(const char* name, QStringList arguments) const {
        QProcess process;
        // The second prepend ends up first, so the tool sees "-h", the socket, then its own
        // arguments. Given on the command line, the server is right even before start() has set
        // the environment.
        arguments.prepend(socket());
        arguments.prepend(QStringLiteral("-h"));
        process.start(QStandardPaths::findExecutable(QString::fromLatin1(name), toolFolders()),
                      arguments);
        // A tool that is not found, takes over twenty seconds, crashes or returns an error code
        // gives false alike.
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // The ids of every job the server holds or has held.
    std::vector<int> jobs() const {
        cups_job_t* list = nullptr;
        // No user name and 0 for "my jobs" ask for everyone's jobs, and the last argument includes
        // finished ones. With no jobs, or when the request fails, the loop does not run and the
        // result is empty.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
        std::vector<int> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(list[i].id);
        cupsFreeJobs(n, list);
        return ids;
    }

    // A job's attributes, each as CUPS writes its value.
    QMap<QString, QString> attributes(int job) const {
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        // The request travels through the socket set by start(); the host in this address is only
        // a form to fill, and the number picks the job.
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        QMap<QString, QString> found;
        // cupsDoRequest frees the request itself, so only the response is deleted below. Without a
        // response the loop finds no attribute and the map stays empty.
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            // Nameless entries separate the groups of attributes and carry no value.
            if (!ippGetName(a))
                continue;
            // Longer values are cut to fit, at 1023 bytes.
            char value[1024];
            ippAttributeString(a, value, sizeof value);
            found.insert(QString::fromUtf8(ippGetName(a)), QString::fromUtf8(value));
        }
        ippDelete(response);
        return found;
    }

    // The file the job brought, as the server keeps it in its spool.
    QString document(int job) const {
        // CUPS pads the job number to five digits and numbers the documents from 001: job 7 gives
        // "spool/d00007-001".
        return folder_.filePath(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QChar(u'0')));
    }

    QString log() const {
        QFile file(folder_.filePath(QStringLiteral("log/error_log")));
        // Only the last 2000 bytes, enough for a failure message; empty while no log has been
        // written.
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(2000))
                                              : QString();
    }

private:
    static constexpr const char* ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

    // Searched in place of PATH, as an ordinary user's PATH often lacks the sbin folders where
    // cupsd and lpadmin live.
    static QStringList toolFolders() {
        return {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")};
    }

    static QString cupsd() {
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"), toolFolders());
    }

    // Whether the server takes connections on its socket.
    bool listens() const {
        const QByteArray path = QFile::encodeName(socket());
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // A socket path has a small fixed size, and one byte is kept for the closing zero. A
        // temporary folder with too long a path thus ends in "cupsd does not answer here".
        if (path.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
        // The leading :: is needed because the member socket() hides the system call. SOCK_CLOEXEC
        // keeps the descriptor out of child processes.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool connected = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address),
                                                    sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        return connected;
    }

    void write(const QString& name, const QString& text) const {
        QFile file(folder_.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }

    // Declared before the process, so destroyed after it: the folder is removed once the server no
    // longer uses it.
    QTemporaryDir folder_;
    QProcess server_;
};

} // namespace talvinor::testing
