// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the notebook fuzz target requires of the reader, whatever the bytes: every problem has a
// place and a message, and a notebook that reads is written back to a text that reads to the
// same notebook, byte for byte the second time. Shared with the test that replays the corpus.
#include "activities/notebook/notebook_check.h"
#include "activities/notebook/notebook_reader.h"
#include "activities/notebook/notebook_writer.h"

#include <string>
#include <string_view>

namespace talvinor::fuzzing {

// What is wrong; empty when every promise holds.
inline std::string replayNotebook(std::string_view text) {
    using namespace activities;
    const CahierLu lu = litLeCahier(text);
    for (const ProblemeDeCahier& p : lu.problemes) {
        if (p.ou.ligne < 1 || p.ou.colonne < 1 || p.message.empty())
            return "problème sans place ou sans message : " + p.message;
    }
    if (!lu.problemes.empty())
        return {};
    for (const ProblemeDeCahier& p : verifieLeCahier(lu, Verification::Ouverture)) {
        if (p.ou.ligne < 1 || p.ou.colonne < 1 || p.message.empty())
            return "problème de figure sans place ou sans message : " + p.message;
    }
    const std::string ecrit = ecritLeCahier(lu.cahier);
    const CahierLu relu = litLeCahier(ecrit);
    if (!relu.problemes.empty())
        return "le cahier écrit ne se relit pas : " + relu.problemes.front().message;
    if (!(relu.cahier == lu.cahier))
        return "le cahier écrit se relit autrement";
    if (ecritLeCahier(relu.cahier) != ecrit)
        return "le cahier récrit n'a pas le même texte";
    return {};
}

} // namespace talvinor::fuzzing
