// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/expression.h"

#include "geometry/model.h"

#include <cmath>

namespace talvinor::geometry {

// Computes expression trees held in a flat pool of nodes from the current values of the model's
// objects, and lists the objects an expression refers to. evaluate starts at the root, and eval
// and evalRaw call each other down the tree through the child indices. An operand that cannot be
// computed gives a result with ok false, which its parent passes upwards. Conditions are plain
// numbers, 1 when they hold and 0 when not. Evaluation only reads the objects' stored values, so
// those must be up to date beforehand.
void Expr::collectObjects(std::vector<int>& out) const {
    for (const ExprNode& n : nodes) {
        if (n.obj1 >= 0)
            out.push_back(n.obj1);
        if (n.obj2 >= 0)
            out.push_back(n.obj2);
    }
}

namespace {

// Values beyond this are taken as an overflow: the object is undefined rather than huge.
constexpr double kLimit = 1e12;

// Holds references only, so it must not outlive the expression and the model it was made from.
struct Evaluator {
    const Expr& e;
    const FigureModel& model;

    const Value* valueOf(int object) const {
        const Value& v = model.objects[static_cast<std::size_t>(object)].value;
        return v.defined ? &v : nullptr;
    }

    // Every intermediate result is checked, so no infinity or NaN hides inside a comparison.
    ExprValue eval(int index) const {
        ExprValue v = evalRaw(index);
        if (v.ok && (!std::isfinite(v.x) || !std::isfinite(v.y)))
            return {};
        return v;
    }

    ExprValue evalRaw(int index) const {
        const ExprNode& n = e.nodes[static_cast<std::size_t>(index)];
        ExprValue r;
        switch (n.op) {
        case ExprNode::Op::Number:
            return {true, n.number, 0};
        case ExprNode::Op::NumberRef: {
            const Value* v = valueOf(n.obj1);
            if (!v)
                return r;
            return {true, v->number, 0};
        }
        case ExprNode::Op::Distance:
        case ExprNode::Op::Vector: {
            const Value* p = valueOf(n.obj1);
            const Value* q = valueOf(n.obj2);
            if (!p || !q)
                return r;
            double dx = q->p.x - p->p.x;
            double dy = q->p.y - p->p.y;
            if (n.op == ExprNode::Op::Vector)
                return {true, dx, dy};
            return {true, std::hypot(dx, dy), 0};
        }
        case ExprNode::Op::VecI:
            return {true, 1, 0};
        case ExprNode::Op::VecJ:
            return {true, 0, 1};
        case ExprNode::Op::Mu: {
            ExprValue c = eval(n.a);
            if (!c.ok)
                return r;
            return {true, c.x != 0 ? 1.0 : 0.0, 0};
        }
        case ExprNode::Op::Int: {
            ExprValue a = eval(n.a);
            if (!a.ok)
                return r;
            // floor rounds towards minus infinity, so -1.5 gives -2.
            return {true, std::floor(a.x), 0};
        }
        default:
            break;
        }
        // The operations left all have a first operand. It is computed alone at first, because Neg
        // has no second one and its index b may be -1.
        ExprValue a = eval(n.a);
        if (!a.ok)
            return r;
        if (n.op == ExprNode::Op::Neg)
            return {true, -a.x, -a.y};
        // "ou" holds as soon as one side holds, even when the other cannot be computed.
        if (n.op == ExprNode::Op::Or && a.x != 0)
            return {true, 1, 0};
        ExprValue b = eval(n.b);
        if (!b.ok)
            return r;
        const ExprNode& na = e.nodes[static_cast<std::size_t>(n.a)];
        const ExprNode& nb = e.nodes[static_cast<std::size_t>(n.b)];
        switch (n.op) {
        case ExprNode::Op::Add:
            // A scalar carries 0 in y, so one formula serves both scalars and vectors.
            return {true, a.x + b.x, a.y + b.y};
        case ExprNode::Op::Sub:
            return {true, a.x - b.x, a.y - b.y};
        case ExprNode::Op::Mul:
            // ExprValue does not say whether it is a vector, so the type comes from the nodes. The
            // scalar side is read from x: (2, 3) times 4 gives (8, 12).
            if (na.type == ExprType::Vector)
                return {true, a.x * b.x, a.y * b.x};
            if (nb.type == ExprType::Vector)
                return {true, a.x * b.x, a.x * b.y};
            return {true, a.x * b.x, 0};
        case ExprNode::Op::Div:
            // Only an exact zero is refused here. A quotient that grows too large for a double is
            // caught by eval's check.
            if (b.x == 0)
                return r;
            return {true, a.x / b.x, a.y / b.x};
        case ExprNode::Op::Min:
            return {true, std::min(a.x, b.x), 0};
        case ExprNode::Op::Max:
            return {true, std::max(a.x, b.x), 0};
        case ExprNode::Op::Less:
            return {true, a.x < b.x ? 1.0 : 0.0, 0};
        case ExprNode::Op::LessEq:
            return {true, a.x <= b.x ? 1.0 : 0.0, 0};
        case ExprNode::Op::Greater:
            return {true, a.x > b.x ? 1.0 : 0.0, 0};
        case ExprNode::Op::GreaterEq:
            return {true, a.x >= b.x ? 1.0 : 0.0, 0};
        case ExprNode::Op::Or:
            return {true, b.x != 0 ? 1.0 : 0.0, 0};
        default:
            return r;
        }
    }
};

} // namespace

ExprValue evaluate(const Expr& e, const FigureModel& model) {
    if (e.empty())
        return {};
    ExprValue v = Evaluator{e, model}.eval(e.root);
    // The limit applies to the final result only, so larger steps on the way are accepted: 1e7 *
    // 1e6 / 1e3 passes through 1e13 and gives 1e10.
    if (!v.ok || !std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > kLimit ||
        std::abs(v.y) > kLimit)
        return {};
    return v;
}

} // namespace talvinor::geometry
