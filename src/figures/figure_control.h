// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "figures/drawing/label_layouts.h"
#include "figures/drawing/label_sprites.h"
#include "figures/drawing/scene.h"
#include "figures/drawing/stroke_pieces.h"
#include "figures/drawing/view_content.h"
#include "figures/drawing/view_mapping.h"
#include "figures/interaction/held_handles.h"
#include "figures/interaction/interaction_mode.h"
#include "figures/tools/page_request.h"
#include "figures/tools/pupil_history.h"
#include "figures/tools/pupil_objects.h"
#include "geometry/figure.h"
#include "platform/twip_geometry.h"

#include <QElapsedTimer>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QPainter;
class QTimer;

namespace talvinor::figures {

class ConstructionTools;
class PointerTranslator;
class FigureAccessibility;

// The interactive figure: one instance per activity. The window speaks to it only through the
// five operations and the container members below; all positions are in twips.
class FigureControl : public QWidget, public platform::TwipGeometry, private ModeHost {
    Q_OBJECT
public:
    explicit FigureControl(QWidget* parent = nullptr);
    ~FigureControl() override;

    // Persisted properties. Setting textedelafigure loads that text into the figure.
    QString textedelafigure() const;
    void setTextedelafigure(const QString& text);
    bool affecter_textedelafigure() const { return affecter_; }
    void setAffecter_textedelafigure(bool value) { affecter_ = value; }
    QString numero_provisoire_pour_imprimer() const { return numero_; }
    void setNumero_provisoire_pour_imprimer(const QString& value) { numero_ = value; }
    QString version() const { return version_; }
    void setVersion(const QString& value) { version_ = value; }
    // The lines the window may send later, send by send (a completion once the drawing is
    // right): the framing made at load shows what they would reveal too.
    void setLinesToCome(const QStringList& sends);

    // The five operations.
    void ajouter_texte(const QString& lines);
    std::int16_t resultat_test(const QString& statement);
    QString texte_actuel() const;
    void recharger_texte(const QString& text);
    double valeur_reelle(const QString& name);

    // Container members besides Left/Top/Width/Height/Move (TwipGeometry). The figures of a
    // window are stacked on one rectangle: setVisible writes Visible, and of the Visible
    // figures only the one in front is put on the screen (isVisible), so that no other one is
    // ever seen, nor painted, under it.
    bool Visible() const { return visible_; }
    void setVisible(bool visible) override;
    void ZOrder();
    QString Tag;

    // What the last operation could not read or answer, in French; empty when all went well.
    const QStringList& diagnostics() const { return diagnostics_; }

    // The view and what is drawn.
    const ViewMapping& view();
    const Scene& scene();
    const SceneMetrics& metrics();
    // Whether a drag holds the view still.
    bool isDragging() const { return mode_ && mode_->dragging(); }
    // Whether a change waits for the screen's next refresh to be painted.
    bool redrawWaiting() const;
    // The control as its modes, tools and accessibility see it: the engine figure among the rest.
    ModeHost& modeHost() { return *this; }
    // The figure's menu, its corner button and the construction tools.
    ConstructionTools& tools() { return *tools_; }
    // The undo history of the pupil's changes: its undo(), redo(), canUndo(), canRedo() and
    // restoreStart() work whatever has the keyboard.
    PupilHistory& history() { return history_; }
    // What the figure tells assistive technology; the window says which figure is current.
    FigureAccessibility& accessibility() { return *accessibility_; }

    // Printing: who makes the page when the menu asks for it, and the figure as it stands painted
    // into an area of any device as vectors, on the paper's white, its drawing framed to take
    // the area's room.
    void setPageRequest(PageRequest request);
    void paintFigure(QPainter& painter, const QRectF& area);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // ModeHost
    QWidget& widget() override { return *this; }
    geometry::Figure& figure() override { return figure_; }
    const std::vector<geometry::DrawItem>& drawItems() override;
    const ViewMapping& viewMapping() override { return view(); }
    const SceneMetrics& sceneMetrics() override { return metrics(); }
    const std::set<std::string>& raisedMarks() override;
    void enterMode(std::unique_ptr<InteractionMode> mode) override;
    void showPointer(std::optional<Qt::CursorShape> shape) override;
    std::optional<std::string> selectedPoint() const override { return selected_; }
    void selectPoint(std::optional<std::string> point) override;
    void figureChanged() override;
    void lookChanged() override;
    void movesBegin(const PupilMove& move) override;
    void movesEnd(bool givenBack) override;

    void textChanged(); // after the engine's text was changed from outside
    // What the framing must show: the figure with what the pupil's tools can build, and the same
    // with the lines to come sent as well.
    std::vector<geometry::Figure> framedFigures() const;
    // Brings the scene and the highlights up to date; returns the pixels that now differ from
    // what was last handed to the screen.
    QRegion pendingChanges();
    // Schedules the repaint of those pixels alone.
    void redrawChanges();
    // The same at the screen's next refresh: changes that come quicker than the screen shows
    // them (a mouse reports 120 moves a second and more) are drawn together.
    void redrawAtNextFrame();
    // Puts on the screen the front one of the Visible figures stacked with this one.
    void restack();
    // Runs one of the mode's handlers; a mode entered meanwhile takes over afterwards.
    template <typename Handler>
    bool inMode(Handler handler);
    void applyPendingMode();
    std::vector<Highlight> highlights();

    geometry::Figure figure_;
    PupilObjects pupil_;
    PupilHistory history_;
    std::unique_ptr<InteractionMode> mode_;
    std::unique_ptr<InteractionMode> pendingMode_;
    int handlersRunning_ = 0;
    ConstructionTools* tools_; // a child of the control
    // A child of the control.
    FigureAccessibility* accessibility_;
    std::optional<std::string> selected_;
    PointerTranslator* pointer_ = nullptr; // a child of the control: touch and pen
    HeldHandles held_;

    std::vector<geometry::DrawItem> items_;
    bool itemsStale_ = true;
    std::set<std::string> raised_;
    bool raisedStale_ = true; // the text changed: which points the pupil moves may have too
    ViewMapping view_;
    bool viewStale_ = true; // the figure changed: the framing must still show everything
    bool refit_ = true;     // the size or the whole figure changed: frame it afresh
    // What the framing must show, gathered from the figure as it stood at that revision, and
    // dropped at every change of the figure, of the pupil's objects or of the lines to come: a
    // new size only measures it again.
    std::optional<ViewContent> framing_;
    std::uint64_t framingRevision_ = 0;
    // What the screen shows or is about to show once the pending repaints are done; no scene
    // means that the whole control is to be repainted.
    std::optional<Scene> scene_;
    bool sceneStale_ = false; // the figure changed since the scene was laid out
    std::vector<Highlight> shownHighlights_;
    QTimer* frame_;           // a child of the control
    QElapsedTimer lastFrame_; // since the last repaint
    LabelLayouts layouts_;
    LabelSprites sprites_;
    StrokePieceCache strokes_;
    SceneMetrics metrics_;
    double metricsHeight_ = -1.0;

    // The text the figure was last built from and the figure's revision right after: loading
    // that text again, the figure unchanged since, would build the same figure.
    struct Loaded {
        QString text;
        std::uint64_t revision = 0;
        QStringList diagnostics;
    };
    std::optional<Loaded> loaded_;
    QStringList linesToCome_;
    QStringList diagnostics_;
    bool affecter_ = false;
    QString numero_;
    QString version_ = QStringLiteral("1.3.3");
    QString text_;
    bool visible_ = true;
};

} // namespace talvinor::figures
