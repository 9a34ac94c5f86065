// SPDX-License-Identifier: GPL-3.0-or-later
// The window's two typesetters: the instruction panel's and the proof panel's.
#include "app/form1.h"
#include "notation/proof_writer.h"
#include "notation/typesetter.h"

namespace talvinor {

void Form1::EcritConsigne(const QString& hypo) {
    notation::EcritConsigne(*PictHypo, hypo);
}

void Form1::EcritRésumé(const QString& conclusion, std::int16_t Reprise) {
    notation::EcritRésumé(*PictDonc, conclusion, Reprise);
}

} // namespace talvinor
