// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/page_request.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace talvinor {
class Form1;
}

namespace talvinor::activities {

// Answers the figure's menu: « Imprimer… » prints the activity's page on the printer chosen in
// Qt's print dialog, « Exporter en PDF… » asks where to save it and writes the PDF there. What
// goes wrong is told in a message; nothing is left half-written.
void demandePage(Form1& form, std::int16_t numero, figures::PageOutput sortie);

// The name proposed for the PDF of activity n: « activite-03.pdf ».
QString nomDuPdf(Form1& form, std::int16_t numero);

// Writes the page of activity n as a one-page A4 PDF at that path. On failure, the reason in
// French, and the path is left as it was.
std::optional<QString> ecritPdf(Form1& form, std::int16_t numero, const QString& chemin);

} // namespace talvinor::activities
