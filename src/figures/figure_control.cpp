#include "figures/figure_control.h"

#include "figures/accessibility/figure_accessibility.h"
#include "figures/drawing/scene_painter.h"
#include "figures/drawing/scene_print.h"
#include "figures/drawing/view_content.h"
#include "figures/engine_text.h"
#include "figures/interaction/normal_mode.h"
#include "figures/interaction/point_picker.h"
#include "figures/interaction/pointer_translator.h"
#include "figures/tools/construction_tools.h"
#include "platform/focus_ring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace talvinor::figures {

FigureControl::FigureControl(QWidget* parent) : QWidget(parent), TwipGeometry(this) {
    setToolTip(QStringLiteral(" Clique sur la figure pour l'activer "));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mode_ = std::make_unique<NormalMode>(modeHost());
    // The ring paints over the figure once everything else has seen the paint event.
    platform::addFocusRing(*this);
    tools_ = new ConstructionTools(modeHost());
    pointer_ = new PointerTranslator(*this, [this](QPoint at) { tools_->openMenu(at); });
    accessibility_ = new FigureAccessibility(modeHost(), *tools_);
}

FigureControl::~FigureControl() = default;

QString FigureControl::textedelafigure() const {
    return text_;
}

void FigureControl::setTextedelafigure(const QString& text) {
    text_ = text;
    refit_ = true;
    held_.clear();
    recharger_texte(text);
    tools_->newFigure();
}

void FigureControl::ajouter_texte(const QString& lines) {
    diagnostics_.clear();
    tools_->changedByProgram();
    if (const auto why = figure_.add(toEngine(lines)))
        diagnostics_.append(fromEngine(why->text()));
    textChanged();
}

std::int16_t FigureControl::resultat_test(const QString& statement) {
    diagnostics_.clear();
    geometry::Diagnostic why;
    const int result = figure_.test(toEngine(statement), &why);
    if (result == 2)
        diagnostics_.append(fromEngine(why.text()));
    return static_cast<std::int16_t>(result);
}

QString FigureControl::texte_actuel() const {
    return fromEngine(figure_.text());
}

void FigureControl::recharger_texte(const QString& text) {
    diagnostics_.clear();
    const std::string engineText = toEngine(text);
    // The live statements reload the figure from its own text: that changes nothing.
    if (engineText != figure_.text())
        tools_->changedByProgram();
    for (const geometry::Diagnostic& why : figure_.load(engineText))
        diagnostics_.append(fromEngine(why.text()));
    textChanged();
}

double FigureControl::valeur_reelle(const QString& name) {
    diagnostics_.clear();
    if (const auto value = figure_.value(toEngine(name)))
        return *value;
    diagnostics_.append(QStringLiteral("valeur inconnue : « %1 »").arg(name));
    return 0.0;
}

void FigureControl::textChanged() {
    held_.update(figure_);
    if (selected_ && held_.holds(*selected_))
        selected_.reset();
    itemsStale_ = true;
    scene_.reset();
    accessibility_->objectsChanged();
    // Lines sent and reloads (the live statements' timer reloads every 400 ms) keep the
    // framing while it still shows everything, and never change it during a drag.
    viewStale_ = true;
    update();
}

const std::vector<geometry::DrawItem>& FigureControl::drawItems() {
    if (itemsStale_) {
        items_ = figure_.drawItems();
        held_.hide(items_);
        itemsStale_ = false;
    }
    return items_;
}

const SceneMetrics& FigureControl::metrics() {
    if (metricsHeight_ != height()) {
        metrics_ = SceneMetrics::forHeight(height());
        metricsHeight_ = height();
    }
    return metrics_;
}

const ViewMapping& FigureControl::view() {
    if ((viewStale_ || refit_) && !isDragging()) {
        const QSizeF area = size();
        const std::vector<ViewItem> content = viewContent(figure_, area, metrics());
        if (refit_ || !showsAll(view_, content, area, viewMargin(area)))
            view_ = fitView(content, area, viewMargin(area));
        viewStale_ = false;
        refit_ = false;
        scene_.reset();
    }
    return view_;
}

const Scene& FigureControl::scene() {
    const ViewMapping& mapping = view();
    if (!scene_)
        scene_ = buildScene(drawItems(), mapping, size(), metrics());
    return *scene_;
}

void FigureControl::setPageRequest(PageRequest request) {
    tools_->setPageRequest(std::move(request));
}

void FigureControl::paintFigure(QPainter& painter, const QRectF& area) {
    paintSceneInto(painter, area, size(), scene(), metrics());
}

void FigureControl::enterMode(std::unique_ptr<InteractionMode> mode) {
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
    if (--handlersRunning_ == 0)
        applyPendingMode();
    return used;
}

void FigureControl::applyPendingMode() {
    if (!pendingMode_)
        return;
    const bool wasDragging = isDragging();
    mode_ = std::move(pendingMode_);
    if (wasDragging && !isDragging() && viewStale_)
        update();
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

void FigureControl::figureChanged() {
    itemsStale_ = true;
    scene_.reset();
    repaint();
    accessibility_->objectsChanged();
}

void FigureControl::lookChanged() {
    update();
}

void FigureControl::movesBegin(const PupilMove& move) {
    tools_->movesBegin(move);
}

void FigureControl::movesEnd(bool givenBack) {
    tools_->movesEnd(givenBack);
}

std::vector<Highlight> FigureControl::highlights() {
    std::vector<Highlight> out;
    const auto spotOf = [&](const std::string& name) -> std::optional<QPointF> {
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
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            inMode([&](InteractionMode& m) { return m.keyPress(*key); }))
            return true;
    }
    return QWidget::event(e);
}

void FigureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Scene& drawn = scene();
    paintScene(painter, size(), drawn, metrics(), highlights(), &sprites_);
}

void FigureControl::resizeEvent(QResizeEvent* e) {
    refit_ = true;
    scene_.reset();
    QWidget::resizeEvent(e);
}

void FigureControl::mousePressEvent(QMouseEvent* e) {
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
    update();
    QWidget::focusOutEvent(e);
}

} // namespace talvinor::figures
