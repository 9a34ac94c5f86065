// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry/construction_types.h"
#include "geometry/model.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace talvinor::geometry {

// One step of a statement form's pattern.
enum class StepKind : std::uint8_t {
    When,        // these words stand here, or the line is of another form
    WhenBracket, // "(" or "[" stands here (not consumed), or the line is of another form
    WhenLineEnd, // nothing follows, or the line is of another form
    Then,        // these words, or "« words » attendu"
    BlanksThen,  // blanks, then these words
    Argument,    // an argument of the construction (see Arg)
    Unit,        // an optional " (unité Uoxy)", " (unité de longueur Uoxy)" or " (degré)"
    WhichOfTwo,  // "1" or "2": which intersection
    GivenOnly,   // the form is allowed inside a macro block only
};

struct Step {
    StepKind kind = StepKind::When;
    Arg arg = Arg::Point;
    // When, Then, BlanksThen: the words. Ends: the opening and closing brackets.
    std::string_view words{};
    int count = 0; // names written together: that many points; Points: any number
};

// The steps of a form, in order.
class Pattern {
public:
    constexpr Pattern(std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            steps_[size_++] = s;
            if (s.kind == StepKind::Argument && s.arg >= Arg::Scalar)
                ++exprs_;
            else if (s.kind == StepKind::Argument)
                refs_ += s.count > 0 ? static_cast<std::size_t>(s.count) : 1;
        }
    }
    constexpr const Step* begin() const { return steps_.data(); }
    constexpr const Step* end() const { return steps_.data() + size_; }
    constexpr std::size_t size() const { return size_; }
    // How many refs and expressions the pattern reads (a run of any number counting as one).
    constexpr std::size_t refs() const { return refs_; }
    constexpr std::size_t exprs() const { return exprs_; }

private:
    std::array<Step, 10> steps_{};
    std::size_t size_ = 0;
    std::size_t refs_ = 0;
    std::size_t exprs_ = 0;
};

// One statement form as it is written: the pattern that reads it, and the construction and
// kind of object it gives. A refusal is a pattern that, when it reads, fails with its message
// where it stopped: the words of a family of forms that no member's words follow.
struct DefinitionForm {
    Form form = Form::Predefined;
    ObjectKind kind = ObjectKind::Point;
    Pattern pattern;
    std::string_view refusal{};
};

constexpr DefinitionForm refused(Pattern pattern, std::string_view message) {
    return {Form::Predefined, ObjectKind::Point, pattern, message};
}

// The words of the patterns.
namespace steps {
constexpr Step when(std::string_view words) {
    return {StepKind::When, Arg::Point, words};
}
constexpr Step then(std::string_view words) {
    return {StepKind::Then, Arg::Point, words};
}
constexpr Step blanksThen(std::string_view words) {
    return {StepKind::BlanksThen, Arg::Point, words};
}
constexpr Step bracket{StepKind::WhenBracket};
constexpr Step lineEnd{StepKind::WhenLineEnd};
constexpr Step unit{StepKind::Unit};
constexpr Step whichOfTwo{StepKind::WhichOfTwo};
constexpr Step givenOnly{StepKind::GivenOnly};

// Arguments: a point's name; a line's name or notation; the name of an object of that kind.
constexpr Step point{StepKind::Argument, Arg::Point};
constexpr Step line{StepKind::Argument, Arg::Line};
constexpr Step circle{StepKind::Argument, Arg::Circle};
constexpr Step arc{StepKind::Argument, Arg::Arc};
constexpr Step frame{StepKind::Argument, Arg::Frame};
constexpr Step transformation{StepKind::Argument, Arg::Transformation};
// Two points written together in a notation: "[PQ]", "[PQ)", "(PQ)".
constexpr Step segment{StepKind::Argument, Arg::Ends, "[]"};
constexpr Step ray{StepKind::Argument, Arg::Ends, "[)"};
constexpr Step notation{StepKind::Argument, Arg::Ends, "()"};
// Point names written together: any number of them, or three.
constexpr Step points{StepKind::Argument, Arg::Points};
constexpr Step threePoints{StepKind::Argument, Arg::Point, {}, 3};
constexpr Step scalar{StepKind::Argument, Arg::Scalar};
constexpr Step vector{StepKind::Argument, Arg::Vector};
} // namespace steps

// The forms after "N ", in the order they are tried.
std::span<const DefinitionForm> definitionForms();
// "Droite (PQ)", "Segment [PQ]", "Demi-droite [PQ)": the notation names the object.
std::span<const DefinitionForm> unnamedForms();
// "e [unit]" after "N = ".
const DefinitionForm& numberForm();

} // namespace talvinor::geometry
