// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/tools/tool_effects.h"

#include "figures/engine_text.h"
#include "figures/tools/construction_style.h"
#include "figures/tools/pupil_edits.h"
#include "figures/tools/pupil_objects.h"
#include "geometry/figure.h"

namespace talvinor::figures {

namespace {

// Whether the change was made; otherwise its refusal is what the tool says.
bool applied(FinishedTool& tool, const std::optional<QString>& refusal) {
    // Passes on success as true; a refusal goes into the message and comes back as false.
    return refusal ? tool.refuse(*refusal) : true;
}

// The name of the tool's result, asked with its own question and proposal.
std::optional<std::string> askedName(FinishedTool& done) {
    return done.askName(QString::fromStdU16String(done.tool.question(done.picks)),
                        fromEngine(done.tool.proposal(done.picks, done.edits.figure())));
}

bool changeable(FinishedTool& done, const std::string& object) {
    return done.edits.pupil().changeable(object, done.edits.figure());
}

} // namespace

bool buildObjects(FinishedTool& done) {
    const ToolDescriptor& tool = done.tool;
    std::string name;
    if (tool.named()) {
        // Nothing typed covers both a cancelled question and a refused name; in the second case
        // the message already holds the reason.
        const auto typed = askedName(done);
        if (!typed)
            return false;
        name = *typed;
    }
    const std::string lines = toolLines(tool, done.picks, name);
    // toolLines() gives nothing when one object was taken twice, as with A and A for a segment.
    if (lines.empty())
        return done.refuse(QStringLiteral(u"Il faut choisir des objets différents."));
    const auto unnamed = tool.unnamed ? tool.unnamed(done.picks) : std::vector<Notation>();
    // A copy to work on: a refusal further down returns with the pupil's own set untouched.
    std::set<std::string> after = done.edits.pupil().names();
    if (tool.named())
        after.insert(name);
    for (const Notation& notation : unnamed) {
        // A segment is looked up both ways, so [BA] stops a new [AB]. A ray has an empty reversed
        // spelling, which is skipped.
        for (const std::string& spelling : {notation.written, notation.reversed})
            if (!spelling.empty() && done.edits.figure().kindOf(spelling))
                return done.refuse(QStringLiteral(u"Cet objet existe déjà."));
        // Known by its notation as written.
        after.insert(notation.written);
    }
    return applied(done, done.edits.add(lines, std::move(after)));
}

bool renameObject(FinishedTool& done) {
    const std::string& object = done.picks[0];
    // Checked before the name is asked, so the pupil is not questioned about an object that may
    // not change.
    if (!changeable(done, object))
        return false;
    const auto typed = askedName(done);
    if (!typed)
        return false;
    return applied(done, done.edits.rename(object, *typed));
}

bool deleteObject(FinishedTool& done) {
    const std::string& object = done.picks[0];
    if (!changeable(done, object))
        return false;
    return applied(done, done.edits.remove(object));
}

bool restyleObject(FinishedTool& done) {
    const std::string& object = done.picks[0];
    if (!changeable(done, object))
        return false;
    const auto item = done.edits.figure().item(object);
    if (!item)
        return false;
    // Starts from the object's present style, so what the tool does not touch is kept.
    const geometry::Style style = done.tool.restyled(item->style, done.argument);
    // Restyling adds an attribute line and no object, so the pupil's names are handed over
    // unchanged.
    return applied(done, done.edits.add(attributeLine(object, style), done.edits.pupil().names()));
}

} // namespace talvinor::figures
