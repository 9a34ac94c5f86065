// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a notebook's activities: the built-in ones read back from their notebook look
// exactly as built in; a smaller notebook fills the palette's first places under its own title.
#include "activities/notebook/builtin_notebook.h"
#include "activities/notebook/notebook_file.h"
#include "activities/notebook/notebook_reader.h"
#include "activities/notebook/notebook_writer.h"
#include "app/form1.h"
#include "support/fixed_screen.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace talvinor {
namespace {

const testing_support::FixedScreen screen(15360, 11520);

// Keeps what the window says to a screen reader.
class SpeakingForm : public Form1 {
public:
    using Form1::Form1;
    void annonce(const QString& message) override {
        said = message;
        Form1::annonce(message);
    }
    QString said;
};

std::unique_ptr<Form1> started(activities::Cahier cahier) {
    auto form = std::make_unique<Form1>(std::move(cahier), screen);
    form->Form_Load();
    QApplication::processEvents();
    return form;
}

activities::Cahier exemple() {
    activities::CahierOuvert ouvert =
        activities::ouvreLeCahier(TALVINOR_EXAMPLE_NOTEBOOK, activities::Verification::Ouverture);
    return std::get<activities::Cahier>(std::move(ouvert));
}

TEST(NotebookWindow, TheBuiltInNotebookReadBackShowsTheSamePixels) {
    const activities::CahierLu relu =
        activities::litLeCahier(activities::ecritLeCahier(activities::cahierIntegre()));
    ASSERT_TRUE(relu.problemes.empty());
    auto integre = started(activities::cahierIntegre());
    auto lu = started(relu.cahier);
    EXPECT_EQ(lu->windowTitle(), integre->windowTitle());
    for (const int n : {1, 9, 14}) {
        integre->LblNumAct_Click(static_cast<std::int16_t>(n - 1));
        lu->LblNumAct_Click(static_cast<std::int16_t>(n - 1));
        QApplication::processEvents();
        EXPECT_TRUE(integre->grab().toImage() == lu->grab().toImage()) << n;
    }
}

TEST(NotebookWindow, ThePaletteShowsTheNotebooksActivitiesUnderItsTitle) {
    auto form = started(exemple());
    EXPECT_EQ(form->windowTitle(), u"Médiatrice et symétrie centrale"_qs);
    const QList<platform::VbLabel*> labels = form->Frame1->findChildren<platform::VbLabel*>();
    ASSERT_EQ(labels.size(), 3);
    auto integre = started(activities::cahierIntegre());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form->LblNumAct(i).geometry(), integre->LblNumAct(i).geometry()) << i;
        EXPECT_EQ(form->LblNumAct(i).Caption(), QString::number(i + 1));
    }
    EXPECT_EQ(form->LblNumAct(2).toolTip(), u" Centre d'une symétrie "_qs);
    EXPECT_EQ(form->Figure(1).geometry(), integre->Figure(1).geometry());
    form->LblNumAct_Click(2);
    EXPECT_EQ(form->NumExo, 3);
    EXPECT_TRUE(form->Figure(3).isVisible());
    EXPECT_FALSE(form->Figure(1).isVisible());
    EXPECT_EQ(form->Figure(3).accessibleName(), u"Figure de l'activité 3"_qs);
}

// A failed check tells the hints of the statements that failed, under the figure, where the
// proof will stand; the proof replaces them once the drawing is right.
TEST(NotebookWindow, AFailedCheckShowsTheHintsOfWhatFailed) {
    auto form = std::make_unique<SpeakingForm>(exemple(), screen);
    form->Form_Load();
    QApplication::processEvents();
    form->CmdTest_Click();
    EXPECT_EQ(form->CmdTest->Caption(), u"Tester à nouveau le dessin"_qs);
    ASSERT_FALSE(form->PictDonc->isHidden());
    EXPECT_FALSE(form->PictDonc->geometry().intersects(form->Figure(1).geometry()));
    EXPECT_TRUE(form->PictDonc->reading().startsWith(u"Indice"_qs))
        << form->PictDonc->reading().toStdString();
    // Spoken after the verdict.
    EXPECT_TRUE(form->said.startsWith(u"Ce n'est pas encore juste"_qs));
    EXPECT_TRUE(form->said.endsWith(form->PictDonc->reading())) << form->said.toStdString();

    form->Figure(1).ajouter_texte(u"d médiatrice du segment [AB]"_qs);
    form->CmdTest_Click();
    EXPECT_EQ(form->LblNumAct(0).BackColor(), 0x00C0FFC0u);
    EXPECT_FALSE(form->PictDonc->reading().contains(u"Indice"_qs));
}

} // namespace
} // namespace talvinor
