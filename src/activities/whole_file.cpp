// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all, with the system's own calls, so that the failure of each
// one is seen: a buffered write that fails later, at a flush or a close, would go unnoticed.
#include "activities/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvinor::activities {

namespace {

// What the pupil is told of a refusal of the system, by its error number.
struct Raison {
    int erreur;
    const char16_t* texte;
};
constexpr Raison raisons[] = {
    {ENOSPC, u"le disque est plein"},
    {EDQUOT, u"la place accordée sur ce disque est épuisée"},
    {EFBIG, u"ce disque n'accepte pas un fichier aussi grand"},
    {EROFS, u"ce disque n'accepte que la lecture"},
    {EACCES, u"ce dossier n'accepte pas l'écriture"},
    {EPERM, u"ce dossier n'accepte pas l'écriture"},
    {EIO, u"le disque a signalé une erreur"},
};

QString raison(int erreur, const char16_t* sinon) {
    for (const Raison& r : raisons) {
        if (r.erreur == erreur)
            return QString::fromUtf16(r.texte);
    }
    return QString::fromUtf16(sinon);
}

QString pasCree(int erreur) {
    return u"ne peut pas être écrit (%1)"_qs.arg(
        raison(erreur, u"ce dossier n'accepte peut-être pas l'écriture"));
}

QString pasEnEntier(int erreur) {
    return u"n'a pas pu être écrit en entier (%1)"_qs.arg(
        raison(erreur, u"le disque a signalé une erreur"));
}

// The new file beside the target: removed when it goes, unless it took the target's place.
class Provisoire {
public:
    Provisoire() = default;
    Provisoire(const Provisoire&) = delete;
    Provisoire& operator=(const Provisoire&) = delete;
    ~Provisoire() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!nom_.isEmpty())
            ::unlink(nom_.constData());
    }

    // Creates it in the folder, readable as a new file of this user's is; 0 or the error.
    int cree(const QString& dossier) {
        for (int essai = 0; essai < 100; ++essai) {
            const QString suffixe = QString::number(QRandomGenerator::global()->generate(), 36);
            nom_ = QFile::encodeName(dossier + u"/.talvinor-"_qs + suffixe + u".part"_qs);
            fd_ = ::open(nom_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0)
                return 0;
            const int erreur = errno;
            nom_.clear();
            if (erreur != EEXIST)
                return erreur;
        }
        return EEXIST;
    }

    int prendLesDroitsDe(const QByteArray& cible) {
        struct stat etat {};
        if (::stat(cible.constData(), &etat) != 0)
            return 0;
        return ::fchmod(fd_, etat.st_mode & 07777) == 0 ? 0 : errno;
    }

    // Writes every byte, flushes them to the disk and checks that the file holds them all.
    int ecrit(const QByteArray& octets) {
        const char* p = octets.constData();
        qsizetype reste = octets.size();
        while (reste > 0) {
            const ssize_t n = ::write(fd_, p, static_cast<size_t>(reste));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n < 0 ? errno : EIO;
            p += n;
            reste -= n;
        }
        if (::fsync(fd_) != 0)
            return errno;
        struct stat etat {};
        if (::fstat(fd_, &etat) != 0)
            return errno;
        if (etat.st_size != octets.size())
            return EIO;
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

    int remplace(const QByteArray& cible) {
        if (::rename(nom_.constData(), cible.constData()) != 0)
            return errno;
        nom_.clear();
        return 0;
    }

private:
    QByteArray nom_;
    int fd_ = -1;
};

// Once renamed, the file's new name is made lasting too; a folder that cannot be flushed still
// holds the file.
void confirmeLeDossier(const QString& dossier) {
    const int fd =
        ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<QString> ecritEnEntier(const QString& chemin, const QByteArray& octets) {
    QFileInfo info(chemin);
    // A link stays a link: what it points to is written.
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    if (info.exists() && !info.isWritable())
        return u"est protégé contre l'écriture"_qs;
    const QString dossier = info.absolutePath();
    const QByteArray cible = QFile::encodeName(info.absoluteFilePath());

    Provisoire provisoire;
    if (const int erreur = provisoire.cree(dossier))
        return pasCree(erreur);
    if (const int erreur = provisoire.prendLesDroitsDe(cible))
        return pasCree(erreur);
    if (const int erreur = provisoire.ecrit(octets))
        return pasEnEntier(erreur);
    if (const int erreur = provisoire.remplace(cible))
        return pasCree(erreur);
    confirmeLeDossier(dossier);
    return std::nullopt;
}

} // namespace talvinor::activities
