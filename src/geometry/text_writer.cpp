// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/text_writer.h"

#include "geometry/free_point.h"
#include "geometry/text_util.h"

namespace talvinor::geometry {

namespace {

// Writes a figure model out as its text script, with CR LF line ends. writeText runs the section
// functions in the order of kSections, and they all append to one Writer. Each section writes its
// lines and closes its group; a section with nothing to say writes nothing and closes no group.
// The blank line between groups is held back until another line comes, so the text never starts or
// ends with one. That pending blank is the state sections share.
class Writer {
public:
    void line(std::string_view s) {
        if (pendingBlank_ && !out_.empty())
            out_ += "\r\n";
        pendingBlank_ = false;
        out_ += s;
        out_ += "\r\n";
    }
    // Ends a group: the next line, if any, comes after one blank line.
    void endGroup() { pendingBlank_ = true; }
    // The next line continues the group just ended.
    void joinGroup() { pendingBlank_ = false; }
    // Moves the text out, so the writer is spent after this call.
    std::string take() { return std::move(out_); }

private:
    std::string out_;
    bool pendingBlank_ = false;
};

std::string joinList(const std::vector<std::string>& items, std::string_view sep) {
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i)
            s += sep;
        s += items[i];
    }
    return s;
}

void header(Writer& w, const FigureModel& m) {
    w.line("Figure Géoplan");
    w.line("Numéro de version: " + m.dir.version);
    w.endGroup();
}

void macroBlock(Writer& w, const FigureModel& m) {
    if (!m.dir.macro)
        return;
    // The block is copied from the lines kept in the model, not rebuilt from the parsed macro.
    for (const std::string& l : m.dir.macro->rawLines)
        w.line(l);
    w.endGroup();
}

void attributes(Writer& w, const Object& o, std::string_view indent) {
    // The attribute words come from styleSource, so a change made only to the parsed Style would
    // not show in the text.
    if (o.hasStyle)
        w.line(std::string(indent) + "Objet dessinable " + o.name +
               ", particularités: " + o.styleSource);
}

// Roxy's lines, then the definitions in writing order, each with its parameters and attributes.
void definitions(Writer& w, const FigureModel& m) {
    const Directives& d = m.dir;
    if (d.hasView)
        w.line("Position de Roxy: Xmin: " + formatNumber(d.view.xmin) +
               ", Xmax: " + formatNumber(d.view.xmax) + ", Ymax: " + formatNumber(d.view.ymax));
    // Relies on the model holding an object named Roxy, since the index from find is used
    // directly. Its attributes are written here without indent, and the loop below skips it so
    // that they don't appear twice.
    attributes(w, m.objects[static_cast<std::size_t>(m.find("Roxy"))], "");
    for (int i : m.writingOrder()) {
        const Object& o = m.objects[static_cast<std::size_t>(i)];
        // Predefined objects have no definition line to write, only attributes if they were given
        // any.
        if (o.predefined) {
            if (o.name != "Roxy")
                attributes(w, o, "   ");
            continue;
        }
        // An object with a macroOwner is left out whole: source, parameters and attributes.
        if (o.macroOwner >= 0)
            continue;
        // The definition is repeated from its source text. For a free object the current
        // parameters follow on a line of their own, as the source line doesn't follow their
        // changes.
        w.line(o.source);
        if (isFree(o.cons.form)) {
            // The label changes with the count: "paramètres: 1, 2.5" for two values, "paramètre:
            // 1" otherwise.
            if (parameterCount(o.cons.form) == 2)
                w.line("   Objet libre " + o.name + ", paramètres: " + formatNumber(o.params[0]) +
                       ", " + formatNumber(o.params[1]));
            else
                w.line("   Objet libre " + o.name + ", paramètre: " + formatNumber(o.params[0]));
        }
        attributes(w, o, "   ");
    }
    w.endGroup();
}

void memorised(Writer& w, const FigureModel& m) {
    const auto& cm0 = m.dir.cm0;
    if (!cm0)
        return;
    w.line("Cm0 (touche R) position mémorisée de " + joinList(cm0->names, ", "));
    // The names can be memorised without values, and the second line is then left out. Values are
    // separated by spaces, not commas: "Cm0: 1 2.5".
    if (cm0->hasValues) {
        std::string values = "   Paramètres pour Cm0:";
        for (double v : cm0->values) {
            values += ' ';
            values += formatNumber(v);
        }
        w.line(values);
    }
    w.endGroup();
}

// The clipping, the degrees, the access lists; the framing lock right under the last of them,
// or in a group of its own.
void access(Writer& w, const FigureModel& m) {
    const Directives& d = m.dir;
    // Records whether this section has closed a group of its own, which decides where the framing
    // lock goes.
    bool any = false;
    for (const auto& [frame, names] : d.clips) {
        w.line("Dessins limités au cadre " + frame + ": " + joinList(names, ", "));
        any = true;
    }
    if (!d.clips.empty())
        w.endGroup();
    if (d.degreesByDefault) {
        w.line("Angles en degrés par défaut");
        w.endGroup();
        any = true;
    }
    // Holds a reference into the model's directives, so the table copies no list and must not
    // outlive this call.
    struct ListOut {
        const ListDirective& list;
        std::string_view head;
    };
    const ListOut lists[] = {{d.protectedObjects, "Objets protégés: "},
                             {d.limitedRecall, "Objets protégés à rappel limité: "},
                             {d.accessForbidden, "Objets d'accès interdit: "},
                             {d.blocked, "Objets libres bloqués: "}};
    for (const ListOut& l : lists) {
        if (l.list.lines.empty())
            continue;
        // Each stored group of names gets its own line with the head repeated, so a list given
        // over several lines stays split the same way.
        for (const auto& names : l.list.lines)
            w.line(std::string(l.head) + joinList(names, ", "));
        w.endGroup();
        any = true;
    }
    if (d.view.framingLocked) {
        // Cancels the blank line left by the last group here, so the lock sits right under it.
        // When this section has written nothing, the pending blank belongs to an earlier section
        // and must stay, or the lock would run into that section's group.
        if (any)
            w.joinGroup();
        w.line("Changement de cadrage interdit");
        w.endGroup();
    }
}

void gluing(Writer& w, const FigureModel& m) {
    bool any = false;
    for (int p : m.dir.glueOrder) {
        const Object& o = m.objects[static_cast<std::size_t>(p)];
        // glueOrder can still name points that are dead or no longer glued. They are skipped, and
        // so the group is closed on the strength of lines really written, not of a non-empty list.
        if (!o.alive || o.glue < 0)
            continue;
        w.line("Le point " + o.name + " doit coller au point " +
               m.objects[static_cast<std::size_t>(o.glue)].name);
        any = true;
    }
    if (any)
        w.endGroup();
}

void labels(Writer& w, const FigureModel& m) {
    for (const auto& [target, text] : m.dir.labels)
        w.line("A la place de " + target + ", afficher: " + text);
    if (!m.dir.labels.empty())
        w.endGroup();
}

void options(Writer& w, const FigureModel& m) {
    // The chains are joined by a bare comma, unlike the name lists elsewhere, which use a comma
    // and a space.
    for (const auto& chains : m.dir.optionLines)
        w.line("Options interdites: " + joinList(chains, ","));
    if (!m.dir.optionLines.empty())
        w.endGroup();
}

void commentAndEnd(Writer& w, const FigureModel& m) {
    // Written even when there are no comment lines. The blank line that endGroup puts before the
    // closing phrase does not grow the comment on rereading, because applyLine drops blank lines
    // inside a comment.
    w.line("Commentaire");
    for (const std::string& c : m.dir.commentLines)
        w.line(c);
    w.endGroup();
    w.line("Fin de la figure");
}

// The layout groups of a figure script, in order.
constexpr void (*kSections[])(Writer&, const FigureModel&) = {
    header, macroBlock, definitions, memorised, access, gluing, labels, options, commentAndEnd,
};

} // namespace

std::string writeText(const FigureModel& m) {
    Writer w;
    // One Writer serves every section, so a group closed by one section is parted from the first
    // line of whichever section writes next.
    for (auto section : kSections)
        section(w, m);
    return w.take();
}

} // namespace talvinor::geometry
