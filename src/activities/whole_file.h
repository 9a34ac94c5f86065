// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace talvinor::activities {

// Puts the bytes at the path whole, or changes nothing there. They are written into a new file
// beside it, each write checked, flushed to the disk and measured, and only then does that file
// take the path's place, in one step; an existing file keeps its permissions. On failure the new
// file is removed and the answer is what went wrong in French, as the words that follow the
// file's name in a sentence: « ne peut pas être écrit (ce dossier n'accepte pas l'écriture) ».
std::optional<QString> ecritEnEntier(const QString& chemin, const QByteArray& octets);

} // namespace talvinor::activities
