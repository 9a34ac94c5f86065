// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/solved_texts.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

class QPainter;
class QPagedPaintDevice;

namespace talvinor::figures {
class FigureControl;
}

namespace talvinor::activities {

class ActivityFlow;

// What the printed page of one activity holds, as the window shows it now.
struct ContenuPage {
    QString titre; // plain text
    // Mark-up: the instruction while unsolved, the hypothesis once solved.
    QString consigne;
    // Once solved, the hypothesis and the proof pieces.
    std::optional<TextesResolus> preuve;
};

// The page of activity n: its title, its instruction or hypothesis and proof; a solved activity
// that quotes a measure quotes the one the window shows.
ContenuPage contenuPage(ActivityFlow& flow, int numero);

// The paintable area of a printer's or a PDF writer's page, in its painter's units.
QRectF zoneImprimable(const QPagedPaintDevice& device);

// Lays the page out in the zone, top to bottom: the title, the instruction (or hypothesis) set
// by the instruction typesetter, the figure drawn as vectors on the paper's white in all the room
// the texts leave, and the proof set by the proof writer at the foot, in the program's fonts. The
// panels are as wide as 66 letters "A", as on the screen, so their lines break where the screen
// breaks them.
void dessinePage(QPainter& painter, const QRectF& zone, const ContenuPage& contenu,
                 figures::FigureControl& figure);

} // namespace talvinor::activities
