// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "activities/activity_flow.h"
#include "activities/activity_window.h"
#include "activities/figure_operations.h"
#include "activities/palette.h"
#include "figures/figure_control.h"
#include "notation/picture_box.h"
#include "platform/announcer.h"
#include "platform/graphical_button.h"
#include "platform/vb_color.h"
#include "platform/vb_frame.h"
#include "platform/vb_label.h"
#include "platform/vb_timer.h"
#include "platform/window_frame.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace talvinor {

namespace platform {
class Screen;
}

// The one window of the program: every control, the four state variables and the procedures of
// the window, for the activities of one notebook. src/app defines start-up, quit, window buttons
// and layout; the activity flow (src/activities) walks the activities' records for the palette,
// loading, check, completion and live statements, and the window's procedures of those names
// hand on to it. Controls are created by the constructor with their design places and are owned
// by the window.
class Form1 : public QWidget,
              public activities::ActivityWindow,
              private activities::FigureOperations {
    // First, so that the state's names below can refer to the flow's.
    const activities::Cahier cahier_;
    const platform::Screen& ecran_;
    activities::ActivityFlow flow_{cahier_, *this};
    activities::Palette palette_{*this, flow_};

public:
    // The screen is read at start-up, at each layout and at each clamping.
    Form1(activities::Cahier cahier, const platform::Screen& ecran, QWidget* parent = nullptr);
    ~Form1() override;

    // The window's own colours (the rest colour of the palette is read from BackColor).
    platform::VbColor BackColor() const override { return backColor_; }
    void setBackColor(platform::VbColor colour);
    platform::VbColor ForeColor() const { return foreColor_; }
    void setForeColor(platform::VbColor colour);

    // Controls. Figure(n) for n = 1 to the notebook's size, its figure read, LblNumAct(i) for i
    // from 0.
    figures::FigureControl& Figure(int n) override;
    platform::VbLabel& LblNumAct(int index) override {
        return *labels_.at(static_cast<std::size_t>(index));
    }
    platform::GraphicalButton* CommandRéduire = nullptr;
    platform::GraphicalButton* CommandAgrandir = nullptr;
    platform::GraphicalButton* CommandFin = nullptr;
    notation::PictureBox* PictLogo = nullptr;
    platform::VbFrame* Frame1 = nullptr;
    notation::PictureBox* PictTab = nullptr;
    notation::PictureBox* PictDonc = nullptr;
    notation::PictureBox* PictHypo = nullptr;
    platform::VbTimer* Timer1 = nullptr;
    platform::GraphicalButton* CmdTest = nullptr;
    // Lights briefly around the figure at every check (src/activities/check.cpp).
    activities::CheckAcknowledgement* AccuseTest = nullptr;

    // The window's outer Left/Top/Width/Height, WindowState and ScaleWidth/ScaleHeight in twips.
    platform::WindowFrame* Fenetre = nullptr;

    // The activities of the window's notebook, and the program state, which the flow keeps.
    const activities::Cahier& cahier() const { return cahier_; }
    activities::ActivityFlow& flow() { return flow_; }
    std::int16_t& NumExo = flow_.NumExo;
    std::int16_t& ExoAffiche = flow_.ExoAffiche;
    std::int16_t& FormPrete = flow_.FormPrete;
    double& DerniereMesure = flow_.DerniereMesure;

    // Start-up and quit (src/app/form_load.cpp). Start-up makes the controls once the window is
    // asked for; the controls alone, for a window that stays hidden, are made by buildControls.
    void Form_Load();
    void buildControls();
    void CommandFin_Click();

    // Layout and window buttons (src/app/form_resize.cpp, src/app/window_buttons.cpp).
    void Form_Resize();
    void CommandRéduire_Click();
    void CommandAgrandir_Click();
    // The window half of the mouse move over the window; Form_MouseMove calls it last.
    void Form_MouseMoveFenetre();

    // Palette, loading, check, completion and live statements: the activity flow's.
    void Form_MouseMove();
    void Frame1_MouseMove() { palette_.Frame1_MouseMove(); }
    void LblNumAct_MouseMove(std::int16_t Index) { palette_.LblNumAct_MouseMove(Index); }
    void LblNumAct_Click(std::int16_t Index) { flow_.LblNumAct_Click(Index); }
    void ChangeExo() { flow_.ChangeExo(); }
    void LblNumAct_KeyDown(std::int16_t Index, int& KeyCode, Qt::KeyboardModifiers Shift) {
        palette_.LblNumAct_KeyDown(Index, KeyCode, Shift);
    }
    void ChargeExo() { flow_.ChargeExo(); }
    void CmdTest_Click() { flow_.CmdTest_Click(); }
    void CompleteExo() { flow_.CompleteExo(); }
    void Timer1_Timer() { flow_.Timer1_Timer(); }

    // The two typesetters, on PictHypo and PictDonc (src/app/writing.cpp).
    void EcritConsigne(const QString& hypo) override;
    void EcritRésumé(const QString& conclusion, std::int16_t Reprise) override;

    // ActivityWindow
    activities::ActivityControls controls() override;
    // The five operations reach each figure control itself.
    activities::FigureOperations& operations() override { return *this; }
    void repaintNow() override;
    void runWaitingEvents() override;
    void annonce(const QString& message) override { annonceur_.announce(message); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Tab and Shift+Tab go round palette, figure, test button and window buttons
    // (src/app/focus_order.cpp).
    bool focusNextPrevChild(bool next) override;
    // A window manager that keeps its own close button despite the title-only hint ends the
    // program the way CommandFin does.
    void closeEvent(QCloseEvent* event) override;

private:
    // FigureOperations
    void ajouter_texte(figures::FigureControl& figure, const QString& lines) override;
    std::int16_t resultat_test(figures::FigureControl& figure, const QString& test) override;
    QString texte_actuel(figures::FigureControl& figure) override;
    void recharger_texte(figures::FigureControl& figure, const QString& text) override;
    double valeur_reelle(figures::FigureControl& figure, const QString& name) override;

    // The control of figure n, its figure read or not yet: a figure is read when first asked for,
    // which is quick, so that those the pupil never opens take no memory.
    figures::FigureControl& figureControl(int n) {
        return *figures_.at(static_cast<std::size_t>(n - 1));
    }
    void readFigure(int n);
    // The steps of the layout (src/app/form_resize.cpp).
    struct PoliceDesPanneaux {
        double taille; // the fitted size of both panels
        float largeur; // 66 letters "A" at that size
    };
    void GardeLaFenetreDansSesProportions();
    PoliceDesPanneaux AjusteLaPoliceDesPanneaux(float k);
    void PlaceLesBoutonsDeTitre(float k);
    void PlaceLesControles(float k, const PoliceDesPanneaux& police);
    void DessineLeLogo(float k);
    // Names the window's controls for assistive technology, in French: each figure « Figure de
    // l'activité N », the focus holder and the two text panels, and the palette
    // (src/app/window_accessibility.cpp). The window buttons name themselves by their signs and
    // the test button by its caption.
    void nameControlsForAssistiveTechnology();
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+C act on the figure shown wherever the keyboard is in the
    // window (src/app/figure_shortcuts.cpp).
    void installFigureShortcuts();

    platform::VbColor backColor_ = 0x00F0FBFFu;
    platform::VbColor foreColor_ = 0x00400000u;
    // Layouts done so far, so that one run inside another is not done twice; while one runs, the
    // window is painted once it is over.
    unsigned layoutsDone_ = 0;
    bool layoutRunning_ = false;
    std::vector<figures::FigureControl*> figures_;
    std::vector<bool> figureRead_;
    std::vector<platform::VbLabel*> labels_;
    platform::Announcer annonceur_{*this};
};

} // namespace talvinor
