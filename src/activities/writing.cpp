// SPDX-License-Identifier: GPL-3.0-or-later
#include "activities/writing_observer.h"
#include "app/form1.h"
#include "notation/proof_writer.h"
#include "notation/typesetter.h"

namespace talvinor {

// Hands each text to the observer first, when one is set, then to its typesetter: the instruction
// goes to PictHypo, the proof to PictDonc.
void Form1::EcritConsigne(const QString& hypo) {
    if (Observateur != nullptr)
        Observateur->consigneEcrite(hypo);
    notation::EcritConsigne(*PictHypo, hypo);
}

void Form1::EcritRésumé(const QString& conclusion, std::int16_t Reprise) {
    if (Observateur != nullptr)
        Observateur->resumeEcrit(conclusion, Reprise);
    notation::EcritRésumé(*PictDonc, conclusion, Reprise);
}

} // namespace talvinor
