// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace talvinor::geometry {

// Expressions are typed when read: a scalar or a vector of the plane.
enum class ExprType { Scalar, Vector };

// One node of an expression tree, held in a flat pool so expressions copy cheaply.
struct ExprNode {
    enum class Op {
        Number,    // number
        NumberRef, // obj1: a named number
        Distance,  // obj1 obj2: two points
        Vector,    // obj1 obj2: the vector from obj1 to obj2
        VecI,
        VecJ,
        Mu,  // a: a condition
        Int, // a
        Min, // a b
        Max, // a b
        Add,
        Sub,
        Mul,
        Div,
        Neg,
        Less,
        LessEq,
        Greater,
        GreaterEq,
        Or,
    };
    Op op = Op::Number;
    ExprType type = ExprType::Scalar;
    double number = 0;
    int a = -1;
    int b = -1;
    int obj1 = -1;
    int obj2 = -1;
};

struct Expr {
    std::vector<ExprNode> nodes;
    int root = -1;

    bool empty() const { return root < 0; }
    ExprType type() const { return nodes[static_cast<std::size_t>(root)].type; }
    // Every object the expression reads.
    void collectObjects(std::vector<int>& out) const;
};

// The value of an expression; ok is false when it cannot be computed (an undefined object, a
// division by zero, a result out of range).
struct ExprValue {
    bool ok = false;
    double x = 0; // the scalar, or the vector's first part
    double y = 0;
};

class FigureModel;
ExprValue evaluate(const Expr& e, const FigureModel& model);

} // namespace talvinor::geometry
