// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures/figure_control.h"

#include "figures/accessibility/figure_accessibility.h"
#include "figures/drawing/scene_footprint.h"
#include "figures/drawing/scene_painter.h"
#include "figures/drawing/scene_print.h"
#include "figures/engine_text.h"
#include "figures/interaction/normal_mode.h"
#include "figures/interaction/point_picker.h"
#include "figures/interaction/pointer_translator.h"
#include "figures/tools/buildable_objects.h"
#include "figures/tools/construction_tools.h"
#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <cmath>

namespace talvinor::figures {

// Keeps an engine figure and its picture on the screen in step. Changes come in as text through
// the operations or from the pupil through the current mode; both mark caches stale rather than
// rebuild them. pendingChanges then calls view() for the framing, lays out a new scene if needed
// and works out which pixels differ, and paintEvent draws the scene it leaves. Input handlers run
// through inMode, so that a mode is not replaced while one of its handlers is still running.
FigureControl::FigureControl(QWidget* parent)
    : QWidget(parent), TwipGeometry(this), history_(modeHost(), pupil_) {
    setToolTip(QStringLiteral(" Clique sur la figure pour l'activer "));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mode_ = std::make_unique<NormalMode>(modeHost());
    // The ring paints over the figure once everything else has seen the paint event.
    platform::addFocusRing(*this);
    tools_ = new ConstructionTools(modeHost(), pupil_, history_);
    pointer_ = new PointerTranslator(*this, [this](QPoint at) { tools_->menu().open(at); });
    accessibility_ = new FigureAccessibility(modeHost(), *tools_);
    frame_ = new QTimer(this);
    frame_->setSingleShot(true);
    frame_->setTimerType(Qt::PreciseTimer);
    connect(frame_, &QTimer::timeout, this, [this] {
        if (isVisible())
            redrawChanges();
    });
}

FigureControl::~FigureControl() = default;

QString FigureControl::textedelafigure() const {
    return text_;
}

// Forgetting the last load first makes recharger_texte build the figure even when the text is the
// same as before. The history starts afresh last, because the load itself may report a change by
// the program.
void FigureControl::setTextedelafigure(const QString& text) {
    text_ = text;
    refit_ = true;
    held_.clear();
    loaded_.reset();
    recharger_texte(text);
    history_.newFigure();
}

// Nothing is redrawn here: the next call to view() gathers the content again with these lines and
// fits it afresh.
void FigureControl::setLinesToCome(const QStringList& sends) {
    linesToCome_ = sends;
    refit_ = true;
    framing_.reset();
}

void FigureControl::ajouter_texte(const QString& lines) {
    diagnostics_.clear();
    history_.changedByProgram();
    if (const auto why = figure_.add(toEngine(lines)))
        diagnostics_.append(fromEngine(why->text()));
    textChanged();
}

std::int16_t FigureControl::resultat_test(const QString& statement) {
    diagnostics_.clear();
    geometry::Diagnostic why;
    const int result = figure_.test(toEngine(statement), &why);
    // A result of 2 is the one that comes with a reason in why; the number itself goes back to the
    // caller unchanged.
    if (result == 2)
        diagnostics_.append(fromEngine(why.text()));
    return static_cast<std::int16_t>(result);
}

QString FigureControl::texte_actuel() const {
    return fromEngine(figure_.text());
}

void FigureControl::recharger_texte(const QString& text) {
    // The live statements reload the figure from its own text every 400 ms: while neither the
    // text nor the figure changed since the last load, the figure already is what loading would
    // build, and stays as it is.
    if (loaded_ && loaded_->revision == figure_.revision() && loaded_->text == text) {
        // Other operations clear this list, so the messages of the last load are put back: a load
        // with one unreadable line still reports it after a resultat_test in between.
        diagnostics_ = loaded_->diagnostics;
        return;
    }
    diagnostics_.clear();
    const std::string engineText = toEngine(text);
    // Another text than the figure's own is the program's change (a completion), which the
    // pupil cannot undo.
    if (engineText != figure_.text())
        history_.changedByProgram();
    for (const geometry::Diagnostic& why : figure_.load(engineText))
        diagnostics_.append(fromEngine(why.text()));
    // The revision is read after the load, so that what the load itself did to it does not pass
    // for a later change and defeat the shortcut above.
    loaded_ = Loaded{text, figure_.revision(), diagnostics_};
    textChanged();
}

double FigureControl::valeur_reelle(const QString& name) {
    diagnostics_.clear();
    if (const auto value = figure_.value(toEngine(name)))
        return *value;
    // An unknown name gives 0.0, just as a true zero does; this message is what tells the two
    // apart.
    diagnostics_.append(QStringLiteral("valeur inconnue : « %1 »").arg(name));
    return 0.0;
}

void FigureControl::textChanged() {
    // The held handles come first: the selection below and the filtering in drawItems both rely on
    // them. A selected point that has become held loses its selection.
    held_.update(figure_);
    if (selected_ && held_.holds(*selected_))
        selected_.reset();
    itemsStale_ = true;
    raisedStale_ = true;
    sceneStale_ = true;
    framing_.reset();
    // Lines sent and reloads (the live statements' timer reloads every 400 ms) never move a
    // locked framing, and keep any other while it still shows everything, never changing it
    // during a drag. A reload that changes nothing draws nothing.
    if (!figure_.view().framingLocked)
        viewStale_ = true;
    tools_->textChanged();
    accessibility_->objectsChanged();
    // A window that does not paint yet (its start-up) paints the whole figure once it does.
    if (isVisible() && updatesEnabled())
        redrawChanges();
}

const std::vector<geometry::DrawItem>& FigureControl::drawItems() {
    if (itemsStale_) {
        items_ = figure_.drawItems();
        // Held items are taken out once per rebuild, so callers see the filtered list. The
        // reference returned shows new contents after the next rebuild.
        held_.hide(items_);
        itemsStale_ = false;
    }
    return items_;
}

const std::set<std::string>& FigureControl::raisedMarks() {
    if (raisedStale_) {
        raised_ = movableMarks(figure_);
        raisedStale_ = false;
    }
    return raised_;
}

const SceneMetrics& FigureControl::metrics() {
    // The metrics depend on the height alone. metricsHeight_ starts at -1, which no widget height
    // equals, so the first call computes them.
    if (metricsHeight_ != height()) {
        metrics_ = SceneMetrics::forHeight(height());
        metricsHeight_ = height();
    }
    return metrics_;
}

const ViewMapping& FigureControl::view() {
    // During a drag the flags stay set and the old mapping is returned; the first call after the
    // drag catches up. A locked framing is spared by textChanged not setting viewStale_, but
    // refit_ still reframes it.
    if ((viewStale_ || refit_) && !isDragging()) {
        const QSizeF area = size();
        // The revision test also catches a change of the figure that did not drop framing_ itself.
        if (!framing_ || framingRevision_ != figure_.revision()) {
            framing_.emplace(framedFigures());
            framingRevision_ = figure_.revision();
        }
        const std::vector<ViewItem> content = framing_->at(area, metrics());
        ViewMapping framed = view_;
        // showsAll allows half a pixel: with a margin of 20, content may come within 19.5 of the
        // edge, so rounding in an exact fit does not cause another fit.
        if (refit_ || !showsAll(view_, content, area, viewMargin(area)))
            framed = fitView(content, area, viewMargin(area));
        viewStale_ = false;
        refit_ = false;
        if (!(framed == view_)) {
            view_ = framed;
            // Everything moves; a scene not yet laid out is painted whole anyway.
            if (scene_) {
                scene_.reset();
                update();
            }
        }
    }
    return view_;
}

std::vector<geometry::Figure> FigureControl::framedFigures() const {
    // The lines to come are added in order to a copy of the first entry, so figure_ keeps its
    // text. The figure as it can be built now stays in front.
    std::vector<geometry::Figure> framed{withBuildableObjects(figure_, pupil_.names())};
    if (!linesToCome_.isEmpty()) {
        geometry::Figure later = framed.front();
        // A send that cannot apply, in this state, changes nothing.
        for (const QString& send : linesToCome_)
            later.add(toEngine(send));
        framed.push_back(std::move(later));
    }
    return framed;
}

const Scene& FigureControl::scene() {
    // This is what makes the dereference below valid: pendingChanges lays out a scene whenever
    // there is none. It may also schedule a repaint.
    redrawChanges();
    return *scene_;
}

void FigureControl::setPageRequest(PageRequest request) {
    tools_->output().setPageRequest(std::move(request));
}

void FigureControl::paintFigure(QPainter& painter, const QRectF& area) {
    const PageFraming page =
        framePage(drawnContent(figure_, metrics()), view(), size(), area.size());
    // The page gets its own scene, without the label layouts kept for the screen and without
    // highlights, so printing leaves scene_ as it was.
    const Scene laidOut =
        buildScene(drawItems(), page.view, page.size, metrics(), nullptr, raisedMarks());
    paintSceneInto(painter, area, page.size, laidOut, metrics(), Ground::Paper);
}

QRegion FigureControl::pendingChanges() {
    // The mapping is asked for before scene_ is tested, because view() drops the scene when the
    // framing moves; the whole control is then returned as changed.
    const ViewMapping& mapping = view();
    if (!scene_) {
        scene_ = buildScene(drawItems(), mapping, size(), metrics(), &layouts_, raisedMarks());
        sceneStale_ = false;
        shownHighlights_ = highlights();
        return QRegion(rect());
    }
    std::vector<Highlight> lit = highlights();
    if (!sceneStale_) {
        if (lit == shownHighlights_)
            return QRegion();
        const QRegion changed = changedRegion(*scene_, shownHighlights_, *scene_, lit, metrics());
        shownHighlights_ = std::move(lit);
        return changed;
    }
    // Laid out beside the old scene, which is still needed to find the pixels it leaves as well as
    // those the new one covers.
    Scene laidOut = buildScene(drawItems(), mapping, size(), metrics(), &layouts_, raisedMarks());
    const QRegion changed = changedRegion(*scene_, shownHighlights_, laidOut, lit, metrics());
    scene_ = std::move(laidOut);
    sceneStale_ = false;
    shownHighlights_ = std::move(lit);
    return changed;
}

void FigureControl::redrawChanges() {
    const QRegion changed = pendingChanges();
    if (!changed.isEmpty())
        update(changed);
}

void FigureControl::enterMode(std::unique_ptr<InteractionMode> mode) {
    // No mode given means the normal one. While handlers run, a second request replaces the first,
    // and the last one asked for takes over.
    pendingMode_ = mode ? std::move(mode) : std::make_unique<NormalMode>(modeHost());
    if (handlersRunning_ == 0)
        applyPendingMode();
}

template <typename Handler>
bool FigureControl::inMode(Handler handler) {
    // A mode lives until every one of its running handlers has returned, whatever mode it enters:
    // a handler may open a dialog whose event loop runs further handlers.
    ++handlersRunning_;
    const bool used = handler(*mode_);
    // If a press handler opens a dialog, the count is 1; an event handled meanwhile makes it 2,
    // then 1 again, and the mode changes once the press handler returns and it reaches 0.
    if (--handlersRunning_ == 0)
        applyPendingMode();
    return used;
}

void FigureControl::applyPendingMode() {
    if (!pendingMode_)
        return;
    // The assignment destroys the former mode and leaves pendingMode_ null, so a further call
    // returns at once.
    mode_ = std::move(pendingMode_);
    // The new mode rings other points; leaving a drag may also let an unlocked framing follow.
    if (isVisible())
        redrawChanges();
}

void FigureControl::showPointer(std::optional<Qt::CursorShape> shape) {
    if (shape)
        setCursor(*shape);
    else
        unsetCursor();
}

void FigureControl::selectPoint(std::optional<std::string> point) {
    selected_ = std::move(point);
    accessibility_->highlightChanged();
}

bool FigureControl::redrawWaiting() const {
    return frame_->isActive();
}

void FigureControl::redrawAtNextFrame() {
    if (frame_->isActive())
        return;
    const double rate = screen() ? screen()->refreshRate() : 0.0;
    // A missing screen or a rate under 24 counts as 60 Hz, about 16.7 ms a frame.
    const double frameMs = 1000.0 / (rate >= 24.0 ? rate : 60.0);
    const double sinceMs =
        lastFrame_.isValid() ? static_cast<double>(lastFrame_.nsecsElapsed()) / 1e6 : frameMs;
    if (sinceMs >= frameMs)
        redrawChanges();
    else
        frame_->start(static_cast<int>(std::ceil(frameMs - sinceMs)));
}

// Unlike textChanged, this does not set viewStale_, so the pupil's change does not by itself
// reframe the view. The raised marks and held handles are kept too.
void FigureControl::figureChanged() {
    itemsStale_ = true;
    sceneStale_ = true;
    framing_.reset();
    if (isVisible())
        redrawAtNextFrame();
    accessibility_->objectsChanged();
}

void FigureControl::lookChanged() {
    if (isVisible())
        redrawChanges();
}

void FigureControl::movesBegin(const PupilMove& move) {
    history_.movesBegin(move);
    accessibility_->movesBegin(move);
}

void FigureControl::movesEnd(bool givenBack) {
    history_.movesEnd(givenBack);
    accessibility_->movesEnd();
}

std::vector<Highlight> FigureControl::highlights() {
    std::vector<Highlight> out;
    const auto spotOf = [&](const std::string& name) -> std::optional<QPointF> {
        // An undefined point, or a name that is no free point, has no spot and gets no highlight.
        const auto point = figure_.freePoint(name);
        if (!point || !point->defined)
            return std::nullopt;
        return visibleSpot(*point, drawItems(), view());
    };
    if (const auto marked = mode_->highlighted()) {
        if (const auto at = spotOf(marked->first))
            out.push_back({marked->second, *at});
    }
    if (selected_ && hasFocus() && !isDragging()) {
        if (const auto at = spotOf(*selected_))
            out.push_back({Highlight::Kind::Selected, *at});
    }
    return out;
}

bool FigureControl::event(QEvent* e) {
    // Setting the tooltip in the constructor already sends an event here, before pointer_ is made;
    // hence the test for null.
    if (pointer_ && pointer_->handle(*e))
        return true;
    // The tooltip tells how to activate the figure: an active one keeps it to itself.
    if (e->type() == QEvent::ToolTip && hasFocus()) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    // Tab and Shift+Tab choose among the figure's points instead of leaving the figure.
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        // QWidget::event would use Tab to move the focus before keyPressEvent saw it. If the mode
        // declines the key, it goes on to that usual handling.
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            inMode([&](InteractionMode& m) { return m.keyPress(*key); }))
            return true;
    }
    return QWidget::event(e);
}

void FigureControl::paintEvent(QPaintEvent* e) {
    // Whatever changed unannounced is painted now where this repaint reaches, and soon after
    // everywhere else.
    const QRegion late = pendingChanges().subtracted(e->region());
    if (!late.isEmpty())
        update(late);
    // redrawAtNextFrame measures its delay from here.
    lastFrame_.start();
    QPainter painter(this);
    paintScene(painter, size(), *scene_, metrics(), shownHighlights_, &sprites_, &e->region(),
               &strokes_);
}

void FigureControl::resizeEvent(QResizeEvent* e) {
    // framing_ is kept, as its content does not depend on the size. If a drag is under way, the
    // new fit waits for its end.
    refit_ = true;
    scene_.reset();
    QWidget::resizeEvent(e);
}

void FigureControl::mousePressEvent(QMouseEvent* e) {
    // An event the mode does not use goes to QWidget, which ignores it so that the parent may have
    // it; the other mouse and key handlers do the same.
    if (!inMode([&](InteractionMode& m) { return m.mousePress(*e); }))
        QWidget::mousePressEvent(e);
}

void FigureControl::mouseMoveEvent(QMouseEvent* e) {
    if (!inMode([&](InteractionMode& m) { return m.mouseMove(*e); }))
        QWidget::mouseMoveEvent(e);
}

void FigureControl::mouseReleaseEvent(QMouseEvent* e) {
    if (!inMode([&](InteractionMode& m) { return m.mouseRelease(*e); }))
        QWidget::mouseReleaseEvent(e);
}

void FigureControl::keyPressEvent(QKeyEvent* e) {
    if (!inMode([&](InteractionMode& m) { return m.keyPress(*e); }))
        QWidget::keyPressEvent(e);
}

void FigureControl::leaveEvent(QEvent* e) {
    inMode([](InteractionMode& m) {
        m.pointerLeft();
        return true;
    });
    QWidget::leaveEvent(e);
}

void FigureControl::focusInEvent(QFocusEvent* e) {
    QToolTip::hideText();
    // The mode hears of focus that came by the keyboard, with true for Tab and false for
    // Shift+Tab; a click that gives focus is not announced this way.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) {
        inMode([&](InteractionMode& m) {
            m.focusEntered(e->reason() == Qt::TabFocusReason);
            return true;
        });
    }
    update();
    QWidget::focusInEvent(e);
}

void FigureControl::focusOutEvent(QFocusEvent* e) {
    // The selected point's highlight depends on the focus, so it goes with this repaint; selected_
    // is kept, and the highlight returns with the focus.
    update();
    QWidget::focusOutEvent(e);
}

} // namespace talvinor::figures
