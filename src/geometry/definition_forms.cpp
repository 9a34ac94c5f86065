// SPDX-License-Identifier: GPL-3.0-or-later
// The statement forms of definitions as data: each form beside its words and arguments.
#include "geometry/definition_forms.h"

namespace talvinor::geometry {

namespace {

using namespace steps;
// Holds, as constant tables, the French wording that defines each kind of object, so that one
// reader can walk the steps instead of needing code for each form. An entry joins a construction
// form, the kind of object it yields and a pattern of fixed words and arguments. The accessors at
// the end expose three sets: definitions that follow a name, notations that name their own object,
// and the expression of a number. The order of entries is part of the data, since a line goes to
// the first one that accepts it.
constexpr ObjectKind kPoint = ObjectKind::Point;

// The first form whose words stand on the line reads it; the members of a family share their
// first words and arguments, and the family's refusal comes last.
constexpr DefinitionForm kDefinitionForms[] = {
    {Form::FixedPoint,
     kPoint,
     {when("point de coordonnées ("), scalar, blanksThen(","), scalar, blanksThen(")"),
      then(" dans le repère Roxy")}},
    {Form::FreePlane, kPoint, {when("point libre"), lineEnd}},
    {Form::FreeFrame, kPoint, {when("point libre"), when(" dans le cadre "), frame}},
    {Form::FreeSegment, kPoint, {when("point libre"), when(" sur le segment "), segment}},
    {Form::FreeCircle, kPoint, {when("point libre"), when(" sur le cercle "), circle}},
    {Form::FreeArc, kPoint, {when("point libre"), when(" sur l'arc "), arc}},
    refused({when("point libre")}, "forme de point libre inconnue"),
    {Form::GivenPoint, kPoint, {when("point donné"), givenOnly}},
    {Form::GivenReal, ObjectKind::Number, {when("réel donné"), givenOnly}},
    {Form::LineIntersection,
     kPoint,
     {when("point d'intersection des droites "), line, then(" et "), line}},
    {Form::LineCircleOther,
     kPoint,
     {when("point d'intersection de la droite "), line, then(" et du cercle "), circle,
      then(" autre que "), point}},
    {Form::CircleIntersection,
     kPoint,
     {when("point d'intersection "), whichOfTwo, then(" des cercles "), circle, then(" et "),
      circle}},
    {Form::RayPoint,
     kPoint,
     {when("sur demi-droite "), ray, then(", distance à l'origine "), scalar, unit}},
    {Form::LineImage,
     ObjectKind::Line,
     {when("image de la droite "), line, then(" par la transformation "), transformation}},
    {Form::AxialImage, kPoint, {when("image de "), point, when(" par la symétrie d'axe "), line}},
    {Form::CentralImage,
     kPoint,
     {when("image de "), point, when(" par la symétrie de centre "), point}},
    {Form::Translation,
     kPoint,
     {when("image de "), point, when(" par la translation de vecteur "), vector, unit}},
    {Form::Rotation,
     kPoint,
     {when("image de "), point, when(" par la rotation de centre "), point, then(" et d'angle "),
      scalar, unit}},
    {Form::Homothety,
     kPoint,
     {when("image de "), point, when(" par l'homothétie de centre "), point,
      then(" et de rapport "), scalar}},
    {Form::Similitude,
     kPoint,
     {when("image de "), point, when(" dans la similitude (centre "), point, then(" angle "),
      scalar, unit, then(" rapport "), scalar, blanksThen(")")}},
    refused({when("image de "), point}, "transformation inconnue"),
    {Form::OrthogonalProjection,
     kPoint,
     {when("projeté orthogonal de "), point, then(" sur "), line}},
    {Form::ProjectionAlong,
     kPoint,
     {when("projeté de "), point, then(" sur "), line, then(" parallèlement à "), line}},
    {Form::ParallelLine,
     ObjectKind::Line,
     {when("droite parallèle à "), line, then(" passant par "), point}},
    {Form::PerpendicularLine,
     ObjectKind::Line,
     {when("droite perpendiculaire à "), line, then(" passant par "), point}},
    {Form::LineThrough, ObjectKind::Line, {when("droite "), notation}},
    {Form::Bisector, ObjectKind::Line, {when("médiatrice du segment "), segment}},
    {Form::PointSymmetry, ObjectKind::Transformation, {when("symétrie de centre "), point}},
    {Form::CircleCentrePoint,
     ObjectKind::Circle,
     {when("cercle de centre "), point, when(" passant par "), point}},
    {Form::CircleRadius,
     ObjectKind::Circle,
     {when("cercle de centre "), point, when(" et de rayon "), scalar, unit}},
    refused({when("cercle de centre "), point}, "« passant par » ou « et de rayon » attendu"),
    {Form::CircleDiameter, ObjectKind::Circle, {when("cercle de diamètre "), segment}},
    {Form::ArcCentre,
     ObjectKind::Arc,
     {when("arc d'origine "), point, then(" et d'extrémité "), point,
      then(" sur un cercle de centre "), point}},
    {Form::FrameDiagonal, ObjectKind::Frame, {when("cadre de diagonale "), segment}},
    {Form::Polygon, ObjectKind::Polygon, {when("polygone "), points}},
    {Form::GeometricAngle,
     ObjectKind::Number,
     {when("mesure de l'angle géométrique "), threePoints, then(" en degré")}},
    {Form::VectorAngle,
     ObjectKind::Number,
     {when("mesure de l'angle de vecteurs ("), vector, blanksThen(","), vector, blanksThen(")"),
      then(" en degré")}},
};

// The bracket must follow the word; otherwise the word may be a name ("Segment = 2").
constexpr DefinitionForm kUnnamedForms[] = {
    {Form::LineThrough, ObjectKind::Line, {when("Droite "), bracket, notation}},
    {Form::SegmentThrough, ObjectKind::Segment, {when("Segment "), bracket, segment}},
    {Form::SegmentThrough, ObjectKind::Segment, {when("segment "), bracket, segment}},
    {Form::RayThrough, ObjectKind::Ray, {when("Demi-droite "), bracket, ray}},
};

// The pattern opens with an expression, not with words, so no words can pick it out among other
// forms. It is therefore kept out of the tables above and used only where a number is already
// expected. It counts as one expression and no refs.
constexpr DefinitionForm kNumberForm{Form::Number, ObjectKind::Number, {scalar, unit}};

} // namespace

// A new member of a family must stand before the family's refusal, which would otherwise take the
// line. For "cercle de centre O et de rayon 3", the CircleCentrePoint entry reads the point and
// declines at " passant par ", then CircleRadius accepts. A pattern has room for ten steps, and
// Similitude already uses all ten, so a longer form needs a larger array in Pattern.
std::span<const DefinitionForm> definitionForms() {
    return kDefinitionForms;
}

// The bracket step only looks at the character, so the argument step after it still finds the
// whole notation, such as "[PQ]". Both "Segment" and "segment" have an entry.
std::span<const DefinitionForm> unnamedForms() {
    return kUnnamedForms;
}

// The form is returned by reference to a constant with static storage, so readNumberDefinition can
// wrap its address in a span of one element and use the same reader as for the tables.
const DefinitionForm& numberForm() {
    return kNumberForm;
}

} // namespace talvinor::geometry
