// SPDX-License-Identifier: GPL-3.0-or-later
// The tables of statement forms: each pattern reads the arguments its construction type
// declares, and each form is read, evaluated and written back as itself.
#include "geometry/construction_types.h"
#include "geometry/definition_forms.h"
#include "geometry/statement_reader.h"
#include "geometry/text_writer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvinor::geometry {
namespace {

// The arguments a pattern reads; n names written together are n arguments.
std::vector<Arg> argsOf(const Pattern& pattern) {
    std::vector<Arg> args;
    // An Argument step with a positive count stands for that many arguments of the same kind; a
    // count of zero or less still reads one. The order of the steps is kept, since the result is
    // compared element by element with the declared list.
    for (const Step& s : pattern)
        if (s.kind == StepKind::Argument)
            args.insert(args.end(), s.count > 0 ? static_cast<std::size_t>(s.count) : 1, s.arg);
    return args;
}

// True for a pattern accepted only where a macro declares its givens. Such a form cannot be
// sampled by a lone line, so the coverage check below leaves it out.
bool givenOnly(const DefinitionForm& f) {
    for (const Step& s : f.pattern)
        if (s.kind == StepKind::GivenOnly)
            return true;
    return false;
}

// Entries with a refusal text are skipped: they stand for wording to be turned down, not for a
// construction. The result keeps pointers into the tables, so definitionForms() and unnamedForms()
// must give views of lasting storage and not containers that end with the loop.
std::vector<const DefinitionForm*> everyForm() {
    std::vector<const DefinitionForm*> forms;
    for (auto table : {definitionForms(), unnamedForms()})
        for (const DefinitionForm& f : table)
            if (f.refusal.empty())
                forms.push_back(&f);
    // The number form comes from its own accessor and has to be added by hand, or the checks on
    // all forms would miss it.
    forms.push_back(&numberForm());
    return forms;
}

TEST(FormTables, EachPatternReadsTheArgumentsItsConstructionDeclares) {
    for (const DefinitionForm* f : everyForm()) {
        // The lookup is asserted before the comparison because the next line dereferences the
        // type. The cast to int is there only to print the form in a failure.
        const ConstructionType* type = constructionType(f->form);
        ASSERT_NE(type, nullptr) << static_cast<int>(f->form);
        EXPECT_EQ(argsOf(f->pattern), std::vector<Arg>(type->args.begin(), type->args.end()))
            << static_cast<int>(f->form);
    }
}

TEST(FormTables, EveryFormHasAConstructionTypeAndEveryAlgorithmAPattern) {
    // Starts at 1 because Form::Predefined has no construction type, which the last line of the
    // test checks. The cast relies on the other enumerators filling the values below kFormCount
    // without a gap.
    for (std::size_t i = 1; i < kFormCount; ++i) {
        Form form = static_cast<Form>(i);
        const ConstructionType* type = constructionType(form);
        ASSERT_NE(type, nullptr) << i;
        // Catches a lookup that returns the entry of another form, which a mere test for null
        // would let through.
        EXPECT_EQ(type->form, form);
        bool written = false;
        for (const DefinitionForm* f : everyForm())
            written = written || f->form == form;
        EXPECT_TRUE(written) << i;
    }
    EXPECT_EQ(constructionType(Form::Predefined), nullptr);
}

const char* const kBase[] = {
    "A point de coordonnées (1,0) dans le repère Roxy",
    "B point de coordonnées (3,0) dans le repère Roxy",
    "C point de coordonnées (2,2) dans le repère Roxy",
    "O point de coordonnées (0,0) dans le repère Roxy",
    "d droite (AC)",
    "c cercle de centre O passant par A",
    "k cercle de centre B et de rayon 2",
    "r arc d'origine A et d'extrémité C sur un cercle de centre O",
    "F cadre de diagonale [OC]",
    "s symétrie de centre C",
};

struct Sample {
    const char* line;
    // Name the object is looked up by. A statement that gives no name, such as "Droite (OB)", is
    // found under its own notation, "(OB)".
    const char* name;
    Form form;
    // Needed beside `form` because the coverage check matches a sample to a table entry by both,
    // so two entries sharing a form but giving different kinds each need a sample.
    ObjectKind kind;
};

// One line per form; each gives a defined object.
const Sample kSamples[] = {
    {"X point de coordonnées (1,2) dans le repère Roxy", "X", Form::FixedPoint, ObjectKind::Point},
    {"X point libre", "X", Form::FreePlane, ObjectKind::Point},
    {"X point libre dans le cadre F", "X", Form::FreeFrame, ObjectKind::Point},
    {"X point libre sur le segment [AB]", "X", Form::FreeSegment, ObjectKind::Point},
    {"X point libre sur le cercle c", "X", Form::FreeCircle, ObjectKind::Point},
    {"X point libre sur l'arc r", "X", Form::FreeArc, ObjectKind::Point},
    {"X point d'intersection des droites d et (OB)", "X", Form::LineIntersection,
     ObjectKind::Point},
    {"X point d'intersection de la droite (AB) et du cercle c autre que A", "X",
     Form::LineCircleOther, ObjectKind::Point},
    {"X point d'intersection 2 des cercles c et k", "X", Form::CircleIntersection,
     ObjectKind::Point},
    {"X sur demi-droite [AC), distance à l'origine 1 (unité Uoxy)", "X", Form::RayPoint,
     ObjectKind::Point},
    {"X image de O par la symétrie d'axe d", "X", Form::AxialImage, ObjectKind::Point},
    {"X image de O par la symétrie de centre A", "X", Form::CentralImage, ObjectKind::Point},
    {"X image de O par la translation de vecteur vec(A,B)", "X", Form::Translation,
     ObjectKind::Point},
    {"X image de B par la rotation de centre A et d'angle 90 (degré)", "X", Form::Rotation,
     ObjectKind::Point},
    {"X image de B par l'homothétie de centre A et de rapport 2", "X", Form::Homothety,
     ObjectKind::Point},
    {"X image de B dans la similitude (centre A angle 30 (degré) rapport 2)", "X", Form::Similitude,
     ObjectKind::Point},
    {"X projeté de C sur (AB) parallèlement à d", "X", Form::ProjectionAlong, ObjectKind::Point},
    {"X projeté orthogonal de C sur (AB)", "X", Form::OrthogonalProjection, ObjectKind::Point},
    {"X droite (AB)", "X", Form::LineThrough, ObjectKind::Line},
    {"Droite (OB)", "(OB)", Form::LineThrough, ObjectKind::Line},
    {"Segment [OB]", "[OB]", Form::SegmentThrough, ObjectKind::Segment},
    {"segment [BC]", "[BC]", Form::SegmentThrough, ObjectKind::Segment},
    {"Demi-droite [OB)", "[OB)", Form::RayThrough, ObjectKind::Ray},
    {"X droite parallèle à d passant par B", "X", Form::ParallelLine, ObjectKind::Line},
    {"X droite perpendiculaire à d passant par B", "X", Form::PerpendicularLine, ObjectKind::Line},
    {"X médiatrice du segment [AB]", "X", Form::Bisector, ObjectKind::Line},
    {"X symétrie de centre A", "X", Form::PointSymmetry, ObjectKind::Transformation},
    {"X image de la droite d par la transformation s", "X", Form::LineImage, ObjectKind::Line},
    {"X cercle de centre A passant par C", "X", Form::CircleCentrePoint, ObjectKind::Circle},
    {"X cercle de diamètre [AB]", "X", Form::CircleDiameter, ObjectKind::Circle},
    {"X cercle de centre A et de rayon 1.5", "X", Form::CircleRadius, ObjectKind::Circle},
    {"X arc d'origine B et d'extrémité C sur un cercle de centre A", "X", Form::ArcCentre,
     ObjectKind::Arc},
    {"X cadre de diagonale [AC]", "X", Form::FrameDiagonal, ObjectKind::Frame},
    {"X polygone ABC", "X", Form::Polygon, ObjectKind::Polygon},
    {"X = 2AB (unité de longueur Uoxy)", "X", Form::Number, ObjectKind::Number},
    {"X mesure de l'angle géométrique BAC en degré", "X", Form::GeometricAngle, ObjectKind::Number},
    {"X mesure de l'angle de vecteurs (vec(A,B),vec(A,C)) en degré", "X", Form::VectorAngle,
     ObjectKind::Number},
};

// The base figure and one more line; the diagnostic of that line, if any.
std::optional<Diagnostic> baseWith(FigureModel& m, const char* line) {
    // One ReadState and one line counter serve the whole sequence, as when a text is read in one
    // go. A failure in the base is reported at its own line, and only the diagnostic of the added
    // line is returned to the caller, which decides whether it should exist.
    ReadState st;
    int n = 0;
    for (const char* l : kBase)
        EXPECT_EQ(applyLine(m, l, ++n, st), std::nullopt) << l;
    return applyLine(m, line, ++n, st);
}

FigureModel readBack(const std::string& text) {
    FigureModel m;
    ReadState st;
    int n = 0;
    std::size_t at = 0;
    // Each line must end with CR LF, the last included: the pair found gives both the end of the
    // line and, two characters further, the start of the next one.
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        auto d = applyLine(m, std::string_view(text).substr(at, end - at), ++n, st);
        EXPECT_EQ(d, std::nullopt) << (d ? d->text() : "");
        at = end + 2;
    }
    return m;
}

// Each sample goes through the reader, the evaluation and the writer, then a second time from the
// written text. The second pass must find the same form and write the same text, so a loss in
// either direction shows.
TEST(FormTables, EachFormIsReadEvaluatedAndWrittenBackAsItself) {
    for (const Sample& s : kSamples) {
        FigureModel m;
        auto d = baseWith(m, s.line);
        EXPECT_EQ(d, std::nullopt) << s.line << " -> " << (d ? d->text() : "");
        int i = m.find(s.name);
        ASSERT_GE(i, 0) << s.line;
        const Object& o = m.objects[static_cast<std::size_t>(i)];
        EXPECT_EQ(o.cons.form, s.form) << s.line;
        EXPECT_EQ(o.kind, s.kind) << s.line;
        EXPECT_TRUE(o.value.defined) << s.line;
        std::string text = writeText(m);
        // The line is searched between two line breaks, so a longer line containing it does not
        // count. It also means that a sample must use the exact wording the writer produces,
        // capitals included, as in "Droite (OB)" and "segment [BC]".
        EXPECT_NE(text.find(std::string("\r\n") + s.line + "\r\n"), std::string::npos) << s.line;
        FigureModel again = readBack(text);
        int j = again.find(s.name);
        ASSERT_GE(j, 0) << s.line;
        EXPECT_EQ(again.objects[static_cast<std::size_t>(j)].cons.form, s.form) << s.line;
        EXPECT_EQ(writeText(again), text) << s.line;
    }
    // The givens are read inside a macro block only.
    for (const DefinitionForm* f : everyForm()) {
        // Closes the loop between tables and samples: a form added to a table fails here until a
        // line is added to kSamples.
        if (givenOnly(*f))
            continue;
        bool sampled = false;
        for (const Sample& s : kSamples)
            sampled = sampled || (s.form == f->form && s.kind == f->kind);
        EXPECT_TRUE(sampled) << static_cast<int>(f->form);
    }
}

// The words of a family that no member's words follow, and where the diagnostic points.
TEST(FormTables, AFamilyRefusesWhatNoneOfItsFormsReads) {
    struct Refusal {
        const char* line;
        const char* diagnostic;
    };
    // Where a family finds no member, the column is that of the blank after the last word read: in
    // "X point libre partout", "libre" ends at column 13 and the diagnostic points at 14. Columns
    // count characters, not bytes: "X point donné" ends at 13 although é takes two bytes in UTF-8,
    // and the end of line is 14.
    const Refusal refusals[] = {
        {"X point libre partout",
         "ligne 11, colonne 14 : forme de point libre inconnue près de «   »"},
        {"X image de B par la symétrie oblique",
         "ligne 11, colonne 13 : transformation inconnue près de «   »"},
        {"X cercle de centre A de rayon 2",
         "ligne 11, colonne 21 : « passant par » ou « et de rayon » attendu près de «   »"},
        {"X point d'intersection 3 des cercles c et k",
         "ligne 11, colonne 24 : « 1 » ou « 2 » attendu près de « 3 »"},
        {"X point donné", "ligne 11, colonne 14 : objet donné hors d'une macro en fin de ligne"},
    };
    for (const Refusal& r : refusals) {
        FigureModel m;
        auto d = baseWith(m, r.line);
        ASSERT_TRUE(d) << r.line;
        EXPECT_EQ(d->text(), r.diagnostic);
        // A refused line must leave no half-built object behind in the model.
        EXPECT_LT(m.find("X"), 0);
    }
}

} // namespace
} // namespace talvinor::geometry
