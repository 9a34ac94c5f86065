// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/figure_control.h"
#include "notation/picture_box.h"
#include "platform/graphical_button.h"
#include "platform/vb_color.h"
#include "platform/vb_frame.h"
#include "platform/vb_label.h"
#include "platform/vb_timer.h"
#include "platform/window_frame.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

namespace talvinor {

namespace activities {
class CheckAcknowledgement;
class FigureOperations;
class WritingObserver;
} // namespace activities

// The one window of the program: every control, the four state variables and the procedures of
// the window. Its behaviour is split by subsystem: src/app defines start-up, quit, window buttons
// and layout; src/activities defines the palette, loading, check, completion and live statements.
// Controls are created by the constructor with their design places and are owned by the window.
class Form1 : public QWidget {
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // The window's own colours (the rest colour of the palette is read from BackColor).
    platform::VbColor BackColor() const { return backColor_; }
    void setBackColor(platform::VbColor colour);
    platform::VbColor ForeColor() const { return foreColor_; }
    void setForeColor(platform::VbColor colour);

    // Controls. Figure(n) for n = 1..15, LblNumAct(i) for i = 0..14.
    figures::FigureControl& Figure(int n) { return *figures_.at(static_cast<std::size_t>(n - 1)); }
    platform::VbLabel& LblNumAct(int index) { return *labels_.at(static_cast<std::size_t>(index)); }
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

    // Program state.
    std::int16_t NumExo = 1;
    std::int16_t ExoAffiche = 1;
    std::int16_t FormPrete = 0;
    double DerniereMesure = -1.0;

    // Start-up and quit (src/app/form_load.cpp).
    void Form_Load();
    void CommandFin_Click();

    // Layout and window buttons (src/app/form_resize.cpp, src/app/window_buttons.cpp).
    void Form_Resize();
    void CommandRéduire_Click();
    void CommandAgrandir_Click();
    // The window half of the mouse move over the window; Form_MouseMove calls it last.
    void Form_MouseMoveFenetre();

    // Palette (src/activities/palette.cpp).
    void Form_MouseMove();
    void Frame1_MouseMove();
    void LblNumAct_MouseMove(std::int16_t Index);
    void LblNumAct_Click(std::int16_t Index);
    void ChangeExo();
    // A key on a palette label (src/activities/palette_keys.cpp): the arrows, Home and End move
    // the keyboard among the labels, Enter and Space click; a key used is set to 0.
    void LblNumAct_KeyDown(std::int16_t Index, int& KeyCode, Qt::KeyboardModifiers Shift);

    // Loading, check, completion, live statements (src/activities).
    void ChargeExo();
    void CmdTest_Click();
    void CompleteExo();
    void Timer1_Timer();

    // The two typesetters, on PictHypo and PictDonc.
    void EcritConsigne(const QString& hypo);
    void EcritRésumé(const QString& conclusion, std::int16_t Reprise);

    // How the program ends once the figures are hidden; tests replace it to stay alive.
    std::function<void()> FinDuProgramme;

    // The five figure operations go through here, so tests can record or answer them; by
    // default they reach the figure control itself. Not owned.
    activities::FigureOperations* Operations = nullptr;
    // Told every text handed to the typesetters, when set. Not owned.
    activities::WritingObserver* Observateur = nullptr;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    // Tab and Shift+Tab go round palette, figure, test button and window buttons
    // (src/app/focus_order.cpp).
    bool focusNextPrevChild(bool next) override;
    // A window manager that keeps its own close button despite the title-only hint ends the
    // program the way CommandFin does.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    // Names the window's controls for assistive technology, in French: each figure « Figure de
    // l'activité N », the focus holder and the two text panels, and the palette
    // (src/app/window_accessibility.cpp). The window buttons name themselves by their signs and
    // the test button by its caption.
    void nameControlsForAssistiveTechnology();
    // Returns every label lit by the pointer to the window's back colour.
    void RemetAuRepos();

    platform::VbColor backColor_ = 0x00F0FBFFu;
    platform::VbColor foreColor_ = 0x00400000u;
    std::array<figures::FigureControl*, 15> figures_{};
    std::array<platform::VbLabel*, 15> labels_{};
};

} // namespace talvinor
