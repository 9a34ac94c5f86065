// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/definition_forms.h"
#include "geometry/line_cursor.h"
#include "geometry/model.h"

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace talvinor::geometry {

using Scope = std::unordered_map<std::string, int>;

// A definition read from a line, not yet applied.
struct Definition {
    std::string name;
    ObjectKind kind = ObjectKind::Point;
    Construction cons;
};

// What reading a line by a table of forms gave: no form of the table opens it, a form opens
// it and the line fails (the cursor holds why), or the definition is read.
enum class Reading { NoForm, Failed, Read };

// Reads a line by the patterns of a table of forms. Names go through `scope` first when given
// (inside a macro, where "point donné" and "réel donné" are allowed).
class FormReader {
public:
    FormReader(LineCursor& c, const FigureModel& m, const Scope* scope, bool inMacro)
        : c_(c), m_(m), scope_(scope), inMacro_(inMacro) {}

    // The first form of the table whose words stand here reads the line into `d`.
    Reading read(std::span<const DefinitionForm> forms, Definition& d);
    // The text of the last notation read ("(AB)").
    std::string_view lastNotation() const { return notation_; }

private:
    enum class Walk { Read, OtherForm, Failed };
    // How a walk ended, after how many steps, and where.
    struct Walked {
        Walk outcome = Walk::OtherForm;
        std::size_t steps = 0;
        std::size_t pos = 0;
    };
    Walked walk(const Pattern& pattern, std::size_t from, Construction& k);
    bool holds(const Step& s);
    bool step(const Step& s, Construction& k);
    bool argument(const Step& s, Construction& k);

    bool blanksThen(std::string_view lit);
    bool typed(Expr& e, ExprType want, const char* otherwise);
    bool unit(Construction& k);
    bool whichOfTwo(Construction& k);
    template <class Fits>
    bool nameOf(Ref& r, Fits fits, std::string_view missing, std::string_view unknown,
                std::string_view other);
    bool point(Ref& r);
    bool points(int count, std::vector<Ref>& refs);
    bool named(Ref& r, Arg arg);
    bool notationEnds(Ref& r, char open, std::string_view close);
    bool line(Ref& r);

    LineCursor& c_;
    const FigureModel& m_;
    const Scope* scope_;
    bool inMacro_;
    std::string_view notation_;
};

} // namespace talvinor::geometry
