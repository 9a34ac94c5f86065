// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/activity_window.h"
#include "activities/notebook/activity_record.h"
#include "activities/solved_texts.h"

#include <QStringList>
#include <cstdint>

namespace talvinor::activities {

// The activities of a notebook as the pupil goes through them in one window: switching from one
// to another, loading one (its instruction and test button while unsolved, its hypothesis and
// proof once solved), checking the drawing, completing the figure, and the live statements of a
// solved activity that quotes a measure. Everything it shows and sends comes from the activity's
// record. Handlers may nest: each loading lets the waiting events run, and every procedure
// reads the state afresh.
class ActivityFlow {
public:
    ActivityFlow(const Cahier& cahier, ActivityWindow& fenetre);

    // The program's state: the activity selected and the one shown (1 to the notebook's size),
    // whether the window is laid out, and the measure the live statements last quoted (-1 after
    // each loading).
    std::int16_t NumExo = 1;
    std::int16_t ExoAffiche = 1;
    std::int16_t FormPrete = 0;
    double DerniereMesure = -1.0;

    const Cahier& cahier() const { return cahier_; }
    ActivityWindow& fenetre() { return fenetre_; }
    int nombre() const { return static_cast<int>(cahier_.activites.size()); }
    // Activity n, n from 1 to nombre().
    const Activite& activite(int n) const;
    // Whether the palette shows activity n solved.
    bool resolue(int n);

    void LblNumAct_Click(std::int16_t Index);
    void ChangeExo();
    void ChargeExo();
    void CmdTest_Click();
    void CompleteExo();
    void Timer1_Timer();

    // The texts activity n shows once solved, quoting the measure the window quotes: the one the
    // live statements last wrote when it is shown, else its figure's, read afresh.
    TextesResolus textesAffiches(int n);

    // Tells assistive technology that the figure of the activity shown is the one seen, no longer
    // that of the activity shown before.
    void annonceLaFigure(std::int16_t precedente);

private:
    // What the next loading says once the panels are written: the activity opened (at start-up
    // and after each switch), the check passed, or nothing (a layout loads again in silence).
    enum class AnnonceDuChargement { Rien, Ouverture, Reussite };

    // Asks the figure the activity's statements; true when every one holds. The hints of those
    // that fail are added to indices.
    bool dessinJuste(const Activite& a, QStringList& indices);
    void montreLesIndices(const QStringList& indices);
    double lisLaMesure(int n, const MesureCitee& mesure);
    void annonceLeChargement();
    // Whether the keyboard is in the palette.
    bool paletteAuClavier();

    const Cahier& cahier_;
    ActivityWindow& fenetre_;
    AnnonceDuChargement aAnnoncer_ = AnnonceDuChargement::Ouverture;
    // The measure the live statements quoted when last said (or loaded), and whether they were
    // written again since.
    QString mesureDite_;
    bool mesureADire_ = false;
};

} // namespace talvinor::activities
