// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/text_writer.h"

#include "geometry/free_point.h"
#include "geometry/text_util.h"

namespace talvinor::geometry {

namespace {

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

} // namespace

std::string writeText(const FigureModel& m) {
    Writer w;
    const Directives& d = m.dir;
    w.line("Figure Géoplan");
    w.line("Numéro de version: " + d.version);
    w.endGroup();
    if (d.macro) {
        for (const std::string& l : d.macro->rawLines)
            w.line(l);
        w.endGroup();
    }
    const Object& roxy = m.objects[static_cast<std::size_t>(m.find("Roxy"))];
    if (d.hasView)
        w.line("Position de Roxy: Xmin: " + formatNumber(d.view.xmin) +
               ", Xmax: " + formatNumber(d.view.xmax) + ", Ymax: " + formatNumber(d.view.ymax));
    if (roxy.hasStyle)
        w.line("Objet dessinable Roxy, particularités: " + roxy.styleSource);
    // The definitions follow Roxy's lines directly, as in the scripts.

    for (int i : m.writingOrder()) {
        const Object& o = m.objects[static_cast<std::size_t>(i)];
        if (o.predefined) {
            if (o.hasStyle && o.name != "Roxy")
                w.line("   Objet dessinable " + o.name + ", particularités: " + o.styleSource);
            continue;
        }
        if (o.macroOwner >= 0)
            continue;
        w.line(o.source);
        if (isFree(o.cons.form)) {
            if (parameterCount(o.cons.form) == 2)
                w.line("   Objet libre " + o.name + ", paramètres: " + formatNumber(o.params[0]) +
                       ", " + formatNumber(o.params[1]));
            else
                w.line("   Objet libre " + o.name + ", paramètre: " + formatNumber(o.params[0]));
        }
        if (o.hasStyle)
            w.line("   Objet dessinable " + o.name + ", particularités: " + o.styleSource);
    }
    w.endGroup();

    if (d.cm0) {
        w.line("Cm0 (touche R) position mémorisée de " + joinList(d.cm0->names, ", "));
        if (d.cm0->hasValues) {
            std::string values = "   Paramètres pour Cm0:";
            for (double v : d.cm0->values) {
                values += ' ';
                values += formatNumber(v);
            }
            w.line(values);
        }
        w.endGroup();
    }

    bool anyAccess = false;
    for (const auto& [frame, names] : d.clips) {
        w.line("Dessins limités au cadre " + frame + ": " + joinList(names, ", "));
        anyAccess = true;
    }
    if (!d.clips.empty())
        w.endGroup();
    if (d.degreesByDefault) {
        w.line("Angles en degrés par défaut");
        w.endGroup();
        anyAccess = true;
    }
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
        for (const auto& names : l.list.lines)
            w.line(std::string(l.head) + joinList(names, ", "));
        w.endGroup();
        anyAccess = true;
    }
    if (d.view.framingLocked) {
        // Right under the last of the lines above, or in a group of its own.
        if (anyAccess)
            w.joinGroup();
        w.line("Changement de cadrage interdit");
        w.endGroup();
    }

    bool anyGlue = false;
    for (int p : d.glueOrder) {
        const Object& o = m.objects[static_cast<std::size_t>(p)];
        if (!o.alive || o.glue < 0)
            continue;
        w.line("Le point " + o.name + " doit coller au point " +
               m.objects[static_cast<std::size_t>(o.glue)].name);
        anyGlue = true;
    }
    if (anyGlue)
        w.endGroup();
    for (const auto& [target, text] : d.labels)
        w.line("A la place de " + target + ", afficher: " + text);
    if (!d.labels.empty())
        w.endGroup();
    for (const auto& chains : d.optionLines)
        w.line("Options interdites: " + joinList(chains, ","));
    if (!d.optionLines.empty())
        w.endGroup();
    w.line("Commentaire");
    for (const std::string& c : d.commentLines)
        w.line(c);
    w.endGroup();
    w.line("Fin de la figure");
    return w.take();
}

} // namespace talvinor::geometry
