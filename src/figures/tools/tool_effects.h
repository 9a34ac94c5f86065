// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/tools/tool_table.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace talvinor::figures {

class PupilEdits;

// A tool whose last step is taken, as its effect sees it: what it took, the changes it may make,
// how it asks a name, and where it says why it built nothing.
struct FinishedTool {
    const ToolDescriptor& tool;
    const Picks& picks;
    int argument; // the variant of the menu row that started it
    PupilEdits& edits;
    // The name the pupil gives for the question and proposal, checked; nothing when they
    // cancel or when the figure cannot take it (the reason is then in the message).
    std::function<std::optional<std::string>(const QString& question, const QString& proposal)>
        askName;
    QString& message;

    // Leaves the reason in the message; false, for the effect to return.
    bool refuse(const QString& why) {
        message = why;
        return false;
    }
};

// What the tools of the table do once finished; each returns whether the figure changed.
// Builds the tool's lines, asking first the name of its result when it has one; objects built
// without a name must not exist yet.
bool buildObjects(FinishedTool& done);
// Renames, deletes or restyles the pupil's own object that was taken.
bool renameObject(FinishedTool& done);
bool deleteObject(FinishedTool& done);
bool restyleObject(FinishedTool& done);

} // namespace talvinor::figures
