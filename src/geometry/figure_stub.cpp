/*
 * Implements Figure over a model that holds only the access lists. Loading and adding report no
 * error and keep nothing, so the text stays empty, lookups find no object and the revision stays
 * 0. Moves, restoring and new names are refused, and test() answers 1 without touching the
 * diagnostic it is given. Copies get a model of their own, while moves hand the model over and
 * leave the source without one.
 */
#include "geometry/figure.h"

namespace talvinor::geometry {

class FigureModel {
public:
    AccessLists access;
};

std::string Diagnostic::text() const {
    return message;
}

Figure::Figure() : model_(std::make_unique<FigureModel>()) {
}
// Defined after FigureModel because the unique_ptr needs the complete type to delete it.
Figure::~Figure() = default;
Figure::Figure(const Figure& other) : model_(std::make_unique<FigureModel>(*other.model_)) {
}
Figure& Figure::operator=(const Figure& other) {
    // The copy is made before the old model is released, so assigning a figure to itself works.
    // References obtained from access() earlier end here.
    model_ = std::make_unique<FigureModel>(*other.model_);
    return *this;
}
Figure::Figure(Figure&&) noexcept = default;
Figure& Figure::operator=(Figure&&) noexcept = default;

std::vector<Diagnostic> Figure::load(std::string_view) {
    return {};
}
std::optional<Diagnostic> Figure::add(std::string_view) {
    return std::nullopt;
}
std::string Figure::text() const {
    return {};
}
int Figure::test(std::string_view, Diagnostic*) const {
    return 1;
}
std::optional<double> Figure::value(std::string_view) const {
    return std::nullopt;
}
std::vector<DrawItem> Figure::drawItems() const {
    return {};
}
std::optional<DrawItem> Figure::item(std::string_view) const {
    return std::nullopt;
}
std::optional<ObjectKind> Figure::kindOf(std::string_view) const {
    return std::nullopt;
}
ViewSettings Figure::view() const {
    return {};
}
std::vector<FreePoint> Figure::freePoints() const {
    return {};
}
std::optional<FreePoint> Figure::freePoint(std::string_view) const {
    return std::nullopt;
}
bool Figure::moveFreePoint(std::string_view, double, double) {
    return false;
}
bool Figure::restoreMemorised() {
    return false;
}
const AccessLists& Figure::access() const {
    // Refers into the model, so it holds only until the figure is assigned to or destroyed, and a
    // moved-from figure has nothing to return.
    return model_->access;
}
bool Figure::optionForbidden(std::string_view) const {
    return false;
}
bool Figure::isValidNewName(std::string_view) const {
    return false;
}
std::optional<Diagnostic> Figure::remove(std::string_view) {
    return std::nullopt;
}
std::optional<Diagnostic> Figure::rename(std::string_view, std::string_view) {
    return std::nullopt;
}
std::uint64_t Figure::revision() const {
    return 0;
}

} // namespace talvinor::geometry
