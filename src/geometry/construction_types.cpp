// SPDX-License-Identifier: GPL-3.0-or-later
// Every construction type by its form, gathered from the families.
#include "geometry/construction_types.h"

#include <numbers>

namespace talvinor::geometry {

namespace {

using enum Arg;

// The forms whose values the model sets: a free point from its parameters on its host, a
// given of a macro from what the application binds to it.
constexpr ConstructionType kModelSet[] = {
    {Form::FreePlane, {}, nullptr},       {Form::FreeFrame, {Frame}, nullptr},
    {Form::FreeSegment, {Ends}, nullptr}, {Form::FreeCircle, {Circle}, nullptr},
    {Form::FreeArc, {Arc}, nullptr},      {Form::GivenPoint, {}, nullptr},
    {Form::GivenReal, {}, nullptr},
};
static_assert(allFit(kModelSet));

using ByForm = std::array<const ConstructionType*, kFormCount>;

ByForm gatherByForm() {
    ByForm byForm{};
    for (auto family : {modelSetConstructions(), pointConstructions(), lineConstructions(),
                        curveConstructions(), measureConstructions()})
        for (const ConstructionType& type : family)
            byForm[static_cast<std::size_t>(type.form)] = &type;
    return byForm;
}

} // namespace

double Args::angle(double a) const {
    return degrees ? a * std::numbers::pi / 180 : a;
}

std::span<const ConstructionType> modelSetConstructions() {
    return kModelSet;
}

const ConstructionType* constructionType(Form form) {
    static const ByForm byForm = gatherByForm();
    return byForm[static_cast<std::size_t>(form)];
}

} // namespace talvinor::geometry
