// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"

#include "activities/activity_print.h"
#include "activities/check_acknowledgement.h"
#include "app/app_icon.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/title_bar_hints.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <iterator>

namespace talvinor {

namespace {

// Colours are written blue, green, red from the high end: 0x00400000 is a dark blue, not a dark
// red.
constexpr platform::VbColor blancCasse = 0x00F0FBFFu;
constexpr platform::VbColor bleuFonce = 0x00400000u;
constexpr platform::VbColor gris = 0x00E0E0E0u;
constexpr platform::VbColor bleuTexte = 0x00800000u;
const QString comic = QStringLiteral("Comic Sans MS");

struct Rectangle {
    float left, top, width, height;
};

// Where each figure lies in the design, before the first layout puts them all on one rectangle.
// One place per activity a notebook may hold: the asserts below catch a missing row.
constexpr Rectangle placesFigures[] = {
    {1680, 780, 915, 555}, {1620, 1500, 915, 555}, {1740, 2280, 735, 495}, {1680, 2895, 735, 495},
    {2880, 780, 795, 435}, {2880, 1500, 915, 555}, {2880, 2280, 795, 555}, {3015, 2940, 855, 615},
    {4140, 780, 855, 615}, {4140, 1500, 855, 615}, {4125, 2160, 855, 615}, {4260, 3000, 855, 615},
    {5460, 780, 855, 615}, {5460, 1500, 855, 615}, {5475, 2220, 855, 615},
};

// The palette labels, three rows of five.
constexpr float placesLabels[][2] = {
    {60, 300}, {345, 300}, {630, 300}, {915, 300}, {1200, 300},
    {60, 558}, {345, 555}, {645, 555}, {915, 555}, {1200, 555},
    {60, 816}, {345, 810}, {630, 810}, {915, 810}, {1200, 810},
};
// buildControls indexes both tables by activity without testing the bound, so a notebook may have
// fewer activities than there are rows, but not more.
static_assert(std::size(placesFigures) == activities::activitesParCahier);
static_assert(std::size(placesLabels) == activities::activitesParCahier);

platform::GraphicalButton* boutonDeTitre(QWidget* parent, float left, float top,
                                         const QString& signe, const QString& bulle) {
    auto* bouton = new platform::GraphicalButton(parent);
    bouton->setSymbolMode(true);
    bouton->setFontSize(8.25);
    bouton->setCaption(signe);
    bouton->setBackColor(gris);
    bouton->setToolTip(bulle);
    bouton->Move(left, top, 270, 285);
    return bouton;
}

notation::PictureBox* boiteImage(QWidget* parent, const Rectangle& place, platform::VbColor fore,
                                 int bordure, const QString& police) {
    auto* boite = new notation::PictureBox(parent);
    boite->setFontName(police);
    boite->setFontSize(8.25);
    boite->setBorderStyle(bordure);
    boite->setBackColor(blancCasse);
    boite->setForeColor(fore);
    boite->Move(place.left, place.top, place.width, place.height);
    return boite;
}

} // namespace

// Makes the frame and the look of the window only. The control pointers stay null, and `figures_`
// and `labels_` empty, until buildControls runs.
Form1::Form1(activities::Cahier cahier, const platform::Screen& ecran, QWidget* parent)
    : QWidget(parent), cahier_(std::move(cahier)), ecran_(ecran) {
    // Title bar with the caption only: the window's own buttons replace the system's.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    new platform::TitleBarHints(this);
    setWindowTitle(QString::fromStdU16String(cahier_.titre));
    setWindowIcon(talvinorIcon());
    setFont(platform::vbFont(comic, 8.25));
    setAutoFillBackground(true);
    setBackColor(blancCasse);
    setForeColor(bleuFonce);
    // Without tracking, Qt sends moves only while a button is held, and Form_MouseMove would miss
    // a pointer merely passing over the window.
    setMouseTracking(true);
    Fenetre = new platform::WindowFrame(this);
    resize(platform::twipsToPixels(8280), platform::twipsToPixels(5895));
    move(platform::twipsToPixels(630), platform::twipsToPixels(2190));
    // Set after the first size and place, so that those two calls cannot reach Form_Resize. Later
    // sizes given before the controls exist lay nothing out, because FormPrete is still 0.
    Fenetre->setResizeHandler([this] { Form_Resize(); });
}

Form1::~Form1() = default;

// To be run once per window: it appends to `figures_` and `labels_`, and a second run would add a
// second set of controls behind the first. Activities count from 1 and both vectors from 0, so
// activity 3 is figures_[2] and labels_[2].
void Form1::buildControls() {
    const int nombre = flow_.nombre();
    for (int n = 1; n <= nombre; ++n) {
        auto* figure = new figures::FigureControl(this);
        const Rectangle& place = placesFigures[n - 1];
        figure->Move(place.left, place.top, place.width, place.height);
        figure->setAffecter_textedelafigure(false);
        // Two digits, padded with a zero: activity 3 gives "03", activity 12 gives "12".
        figure->setNumero_provisoire_pour_imprimer(QString::number(n).rightJustified(2, u'0'));
        figure->setVersion(QStringLiteral("1.3.3"));
        // Hiding the others here is an explicit choice that the loop at the end of this method
        // respects; Form_Load shows them after the first picture.
        figure->setVisible(n == 1);
        // `n` is captured by value, so each figure keeps asking for the page of its own activity
        // after the loop has moved on.
        figure->setPageRequest(
            [this, n](figures::PageOutput sortie) { activities::demandePage(flow_, n, sortie); });
        figures_.push_back(figure);
    }
    // The flags must be sized before the first reading: readFigure returns without a word for a
    // number beyond them, and activity 1 would stay unread.
    figureRead_.assign(figures_.size(), false);
    readFigure(1);
    // Figures made later lie above the earlier ones; the first must be the one seen once the
    // others are shown at start-up.
    figureControl(1).ZOrder();

    // In symbol mode the caption is a sign, not text to read: "0" reduces, "1" enlarges and "r"
    // quits.
    CommandRéduire = boutonDeTitre(this, 7410, 0, QStringLiteral("0"), QStringLiteral(" Réduire "));
    CommandAgrandir = boutonDeTitre(this, 7710, 0, QStringLiteral("1"), QStringLiteral("Agrandir"));
    CommandFin = boutonDeTitre(this, 7995, -15, QStringLiteral("r"), QStringLiteral(" Quitter "));

    PictLogo = boiteImage(this, {0, 0, 1140, 945}, 0x00FF9D95u, 1, comic);
    PictLogo->setFillColor(0x00FFCCC8u);

    Frame1 = new platform::VbFrame(this);
    Frame1->setCaption(QStringLiteral("Activité"));
    Frame1->setBackColor(blancCasse);
    Frame1->setForeColor(0x00C00000u);
    Frame1->setFontSize(8.25);
    Frame1->Move(90, 4140, 1530, 1185);
    // The labels are children of Frame1, so their places count from the frame's corner, not the
    // window's.
    for (int i = 0; i < nombre; ++i) {
        auto* label = new platform::VbLabel(Frame1);
        label->setCaption(QString::number(i + 1));
        label->setBackColor(blancCasse);
        label->setForeColor(bleuFonce);
        // The border marks the current activity, which is the first at start-up.
        label->setBorderStyle(i == 0 ? 1 : 0);
        label->setFontSize(8.25);
        label->setToolTip(u' ' + QString::fromStdU16String(flow_.activite(i + 1).titre) + u' ');
        label->Move(placesLabels[i][0], placesLabels[i][1], 255, 225);
        labels_.push_back(label);
        const auto index = static_cast<std::int16_t>(i);
        connect(label, &platform::VbLabel::clicked, this,
                [this, index] { LblNumAct_Click(index); });
        connect(label, &platform::VbLabel::mouseMoved, this,
                [this, index] { LblNumAct_MouseMove(index); });
        // Reached by Tab and the arrows only: a click leaves the keyboard where it was.
        label->setFocusPolicy(Qt::TabFocus);
        // The key travels by reference, so a change made by the palette is seen by the label that
        // sent it.
        connect(label, &platform::VbLabel::keyDown, this,
                [this, index](int& key, Qt::KeyboardModifiers shift) {
                    LblNumAct_KeyDown(index, key, shift);
                });
    }
    connect(Frame1, &platform::VbFrame::mouseMoved, this, [this] { Frame1_MouseMove(); });

    PictTab =
        boiteImage(this, {390, 1605, 315, 375}, 0x80000008u, 0, QStringLiteral("MS Sans Serif"));
    PictTab->setFocusPolicy(Qt::StrongFocus);
    PictDonc = boiteImage(this, {1725, 4020, 6375, 330}, bleuTexte, 0, comic);
    PictDonc->setVisible(false);
    PictHypo = boiteImage(this, {1140, 360, 6915, 495}, bleuTexte, 0, comic);
    PictHypo->setVisible(false);

    Timer1 = new platform::VbTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &platform::VbTimer::tick, this, [this] { Timer1_Timer(); });

    CmdTest = new platform::GraphicalButton(this);
    CmdTest->setCaption(QStringLiteral("Tester le dessin"));
    CmdTest->setBackColor(0x00FFCCC8u);
    CmdTest->setFontSize(8.25);
    CmdTest->Move(3480, 5100, 2595, 375);
    AccuseTest = new activities::CheckAcknowledgement(this);

    connect(CommandRéduire, &QAbstractButton::clicked, this, [this] { CommandRéduire_Click(); });
    connect(CommandAgrandir, &QAbstractButton::clicked, this, [this] { CommandAgrandir_Click(); });
    connect(CommandFin, &QAbstractButton::clicked, this, [this] { CommandFin_Click(); });
    connect(CmdTest, &QAbstractButton::clicked, this, [this] { CmdTest_Click(); });
    installFigureShortcuts();
    // Comes after all the controls are made, since it gives names to them.
    nameControlsForAssistiveTechnology();
    // Made once the window is shown, the controls the design shows must be shown one by one.
    if (isVisible()) {
        // Qt does not show a child added to a window already visible. Only direct children are
        // taken, as the palette's labels appear with their frame. Controls that have already had
        // setVisible called, such as PictHypo, PictDonc and the figures, keep the state they were
        // given.
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
        }
    }
}

// Reads the figure on first use. Code that only shows or hides figures, as Form_Load and
// CommandFin_Click do, goes through figureControl so as not to read them all.
figures::FigureControl& Form1::Figure(int n) {
    readFigure(n);
    return figureControl(n);
}

// For n = 0 the index wraps round to a huge value and fails the same bound test as a number too
// high; figureControl's at() then throws.
void Form1::readFigure(int n) {
    const auto i = static_cast<std::size_t>(n - 1);
    if (i >= figureRead_.size() || figureRead_[i])
        return;
    // Marked before the texts are handed over, so that a call coming back through Figure(n)
    // meanwhile does not read the figure again.
    figureRead_[i] = true;
    QStringList completion;
    for (const activities::EnvoiDeCompletion& envoi : flow_.activite(n).completion)
        completion.append(QString::fromStdString(envoi.lignes));
    figureControl(n).setLinesToCome(completion);
    figureControl(n).setTextedelafigure(QString::fromStdString(flow_.activite(n).figure));
}

// Only one role of a copy of the palette changes, so the text colour survives. The Window role
// shows because the constructor turned on the automatic background. BackColor() answers from the
// stored value, not from the palette.
void Form1::setBackColor(platform::VbColor colour) {
    backColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::Window, platform::toQColor(colour));
    setPalette(p);
}

void Form1::setForeColor(platform::VbColor colour) {
    foreColor_ = colour;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, platform::toQColor(colour));
    setPalette(p);
}

// Dereferences the pointers, so it may be called only once buildControls has made all six
// controls.
activities::ActivityControls Form1::controls() {
    return {*CmdTest, *PictHypo, *PictDonc, *PictTab, *Timer1, *AccuseTest};
}

// update() only asks for a later paint, and several requests merge into one.
void Form1::repaintNow() {
    // A layout and the reload it ends are painted once, when both are over.
    if (layoutRunning_)
        update();
    else
        platform::repaintNow(*this);
}

// Form_Load turns updates off before show() and on again after the first layout, so calls made
// while activity 1 loads do nothing.
void Form1::runWaitingEvents() {
    // Until the first picture the window does not paint: what the window system sends during the
    // first layout waits for the event loop, which comes after that picture.
    if (updatesEnabled())
        platform::processPendingEventsOnce();
}

// This and the next four methods serve the flow through operations(), which returns the window
// itself; they are private, so other code must go through that interface.
void Form1::ajouter_texte(figures::FigureControl& figure, const QString& lines) {
    figure.ajouter_texte(lines);
}

std::int16_t Form1::resultat_test(figures::FigureControl& figure, const QString& test) {
    return figure.resultat_test(test);
}

QString Form1::texte_actuel(figures::FigureControl& figure) {
    return figure.texte_actuel();
}

void Form1::recharger_texte(figures::FigureControl& figure, const QString& text) {
    figure.recharger_texte(text);
}

double Form1::valeur_reelle(figures::FigureControl& figure, const QString& name) {
    return figure.valeur_reelle(name);
}

// Qt passes a move that a child ignores up to the window, with the position in window coordinates,
// hence the test for a child under the pointer.
void Form1::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a control are the control's own; only a bare part of the window counts.
    if (childAt(event->position().toPoint()) == nullptr)
        Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

// CommandFin_Click hides each figure by number, so the figures must have been built: at() throws
// for one that was not made.
void Form1::closeEvent(QCloseEvent* event) {
    event->accept();
    CommandFin_Click();
}

} // namespace talvinor
