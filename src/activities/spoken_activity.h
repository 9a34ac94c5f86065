// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/notebook/activity_record.h"
#include "activities/solved_texts.h"

#include <QString>

namespace talvinor::activities {

// What the screen reader says of an activity, in few words a pupil follows by ear. The panels'
// texts come as their readings (notation::spokenText), the way the panels show them.

// On opening activity numero: its title, then its instruction while unsolved, or its state,
// hypothesis and proof once solved.
QString ditOuverture(int numero, const Activite& activite, bool resolue, const QString& consigne,
                     const QString& preuve);

// After a check that did not pass, with the hints the check showed, read (empty when none).
QString ditEchec(const QString& indices);

// After a check that passed: says so (an observation only gives its summary), then reads the
// hypothesis and the proof.
QString ditReussite(const Activite& activite, const QString& hypothese, const QString& preuve);

// The pieces of a solved activity's texts that quote its measure, read: what changes when the
// measure does.
QString ditMesure(const Activite& activite, const TextesResolus& textes);

} // namespace talvinor::activities
