// SPDX-License-Identifier: GPL-3.0-or-later
#include "notation/picture_box.h"
#include "notation/proof_writer.h"
#include "platform/twips.h"

#include <gtest/gtest.h>
#include <vector>

namespace talvinor::notation {
namespace {

// A real picture box that also notes the line each printed piece landed on.
class ObservedPictureBox : public PictureBox {
public:
    // Holds one height per printed character, in print order, so an index here is also an index
    // into the printed text.
    std::vector<float> printedAt;

protected:
    // Each character of a piece gets the same y, because a piece is drawn on a single line. The
    // base class still draws it, so the box behaves as usual.
    void drawText(float x, float y, QStringView line) override {
        for (qsizetype i = 0; i < line.size(); ++i)
            printedAt.push_back(y);
        PictureBox::drawText(x, y, line);
    }
};

// The three pieces are printed one after the other. alorsReprise is the last argument for the
// middle piece, while the first and third use fixed values; activity serves only the failure
// message.
struct Proof {
    int activity;
    QString si;
    std::int16_t alorsReprise;
    QString alors;
    QString donc;
};

// The catalogue's proofs whose lines hold no-break spaces, with their exact pieces.
const Proof proofs[] = {
    {1, QStringLiteral("Si deux points sont symétriques par rapport à une droite, \r"), -1,
     QStringLiteral(
         "alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0médiatrice du segment qui a "
         "ces points\u00A0pour\u00A0extrémités.\r"),
     QStringLiteral("Donc (d) est la médiatrice du segment [AB].")},
    {2, QStringLiteral("Si une droite est la médiatrice d'un segment, "), -1,
     QStringLiteral("alors\u00A0les\u00A0extrémités de ce segment sont symétriques par "
                    "rapport\u00A0à\u00A0cette\u00A0droite.\r"),
     QStringLiteral("Donc le point B est le symétrique de A par rapport à la droite (d).")},
    {5, QStringLiteral("Si deux points sont symétriques par rapport à un centre,\r"), -1,
     QStringLiteral("alors ce centre est le milieu du segment qui a ces deux points "
                    "pour\u00A0extrémités.\r"),
     QStringLiteral("Donc O est le milieu du segment [AB].")},
    {6, QStringLiteral("Si un point est le milieu d'un segment,\r"), -1,
     QStringLiteral("alors les extrémités de ce segment sont symétriques par rapport "
                    "à\u00A0ce\u00A0point.\r"),
     QStringLiteral("Donc A et B sont symétriques par rapport à O.")},
    {14,
     QStringLiteral("Si une droite est perpendiculaire en un point d'un cercle au rayon qui passe "
                    "par "),
     -1,
     QStringLiteral("ce\u00A0point, alors\u00A0cette\u00A0droite\u00A0est\u00A0la\u00A0tangente au "
                    "cercle en ce point.\r"),
     QStringLiteral("Donc (d) est la tangente en M au cercle (c).")},
};

// These texts carry no mark-up that prints other than itself, so the printed characters are the
// text's own, CRs left out.
TEST(NoBreakSpace, KeepsTheJoinedWordsOnOneLineAtEveryPanelWidth) {
    for (const Proof& proof : proofs) {
        const QString printed = QString(proof.si + proof.alors + proof.donc).remove(u'\r');
        // The sweep takes 61 widths, from 4500 to 9000 twips, so that line ends fall at many
        // different places in the text.
        for (float width = 4500.0f; width <= 9000.0f; width += 75.0f) {
            // A new box for each width starts with an empty printedAt, so the heights of an
            // earlier width cannot mix in.
            ObservedPictureBox box;
            box.setFontSize(12.0);
            box.Move(0, 0, width, 2000);
            EcritRésumé(box, proof.si, 0);
            EcritRésumé(box, proof.alors, proof.alorsReprise);
            EcritRésumé(box, proof.donc, -1);
            // Equal lengths are needed before the loop indexes both sequences with the same i. A
            // character dropped or printed twice would shift every later comparison.
            ASSERT_EQ(box.printedAt.size(), static_cast<std::size_t>(printed.size()));
            // The first and last characters are left out because the check looks at both
            // neighbours.
            for (qsizetype i = 1; i + 1 < printed.size(); ++i) {
                if (printed[i] == u'\u00A0') {
                    ASSERT_TRUE(box.printedAt[i - 1] == box.printedAt[i + 1])
                        << "activity " << proof.activity << ", width " << width
                        << ", no-break space at " << i;
                }
            }
        }
    }
}

} // namespace
} // namespace talvinor::notation
