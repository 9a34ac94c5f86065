// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/figure_operations.h"
#include "platform/vb_color.h"

#include <QString>
#include <cstdint>

namespace talvinor {
namespace figures {
class FigureControl;
}
namespace notation {
class PictureBox;
}
namespace platform {
class GraphicalButton;
class VbLabel;
class VbTimer;
} // namespace platform
} // namespace talvinor

namespace talvinor::activities {

class CheckAcknowledgement;

// The window's controls that the activities drive; the window builds, places and owns them.
struct ActivityControls {
    platform::GraphicalButton& CmdTest;
    notation::PictureBox& PictHypo;
    notation::PictureBox& PictDonc;
    // The focus holder.
    notation::PictureBox& PictTab;
    platform::VbTimer& Timer1;
    CheckAcknowledgement& AccuseTest;
};

// What the activities ask of the window they run in: its controls, the figures of its
// activities and their operations, its two typesetters, and painting it at once.
class ActivityWindow {
public:
    virtual ~ActivityWindow() = default;

    virtual ActivityControls controls() = 0;
    // Activity n's figure, n from 1; label i stands for activity i + 1.
    virtual figures::FigureControl& Figure(int n) = 0;
    virtual platform::VbLabel& LblNumAct(int index) = 0;
    // The window's back colour, which is also the rest colour of the palette.
    virtual platform::VbColor BackColor() const = 0;
    virtual FigureOperations& operations() = 0;
    // The instruction panel's typesetter and the proof panel's writer.
    virtual void EcritConsigne(const QString& hypo) = 0;
    virtual void EcritRésumé(const QString& conclusion, std::int16_t Reprise) = 0;
    // Paints the window and its controls now, before returning.
    virtual void repaintNow() = 0;
    // Runs the clicks, resizes and ticks waiting, as a loading ends.
    virtual void runWaitingEvents() = 0;
    // Has the screen reader say the message, the keyboard staying where it is; a message not
    // said yet gives way to the next.
    virtual void annonce(const QString& message) = 0;
};

} // namespace talvinor::activities
