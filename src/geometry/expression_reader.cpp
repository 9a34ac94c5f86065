// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/expression_reader.h"

#include "geometry/model.h"
#include "geometry/text_util.h"

#include <array>

namespace talvinor::geometry {

namespace {

// Parses a formula by recursive descent, with one method for each precedence level, and checks
// numbers against vectors while it builds the tree. Nodes are appended to the caller's Expr and
// refer to each other by index, operands before the node that uses them. The methods share the
// cursor, the node list and a nesting depth. A failed grammar method ends the whole read;
// resolveFactor alone may refuse and let its caller try another reading.
constexpr std::string_view kMicro = "\xC2\xB5";
// The micro sign and the Greek letter mu look alike but are different UTF-8 sequences, so both are
// tried wherever µ may stand.
constexpr std::string_view kGreekMu = "\xCE\xBC";

bool isNumberObject(const Object& o) {
    return o.kind == ObjectKind::Number;
}
bool isPointObject(const Object& o) {
    return o.kind == ObjectKind::Point;
}

class ExprReader {
public:
    ExprReader(LineCursor& c, const FigureModel& m, const std::unordered_map<std::string, int>* s,
               Expr& e)
        : c_(c), model_(m), scope_(s), e_(e) {}

    // expr := term (("+" | "-") term)*
    bool expr(int& out) {
        // Parentheses, µ conditions and numeric function arguments all come back through expr, so
        // counting here bounds the recursion. With a limit of 64, a number can stand inside 63
        // pairs of parentheses: the outer expr counts 1 and each pair adds 1.
        if (!enter())
            return false;
        int left = -1;
        if (!term(left))
            return false;
        for (;;) {
            // Blanks are skipped only to look for an operator. Without one the cursor goes back to
            // where the term ended.
            std::size_t save = c_.pos;
            c_.skipBlanks();
            char op = c_.peek();
            if (op != '+' && op != '-') {
                c_.pos = save;
                break;
            }
            std::size_t opPos = c_.pos;
            if (!roomLeft())
                return false;
            ++c_.pos;
            c_.skipBlanks();
            int right = -1;
            if (!term(right))
                return false;
            if (type(left) != type(right))
                return c_.failAt(opPos, "on ne peut pas ajouter un nombre et un vecteur");
            // The result so far becomes the left operand, so a chain groups to the left: 5-2-1
            // gives Sub(Sub(5, 2), 1), that is 2.
            left = node(op == '+' ? ExprNode::Op::Add : ExprNode::Op::Sub, type(left), left, right);
        }
        --depth_;
        out = left;
        return true;
    }

private:
    // term := unary (("*" | "/") unary | unary written right after)*
    bool term(int& out) {
        int left = -1;
        if (!unary(left))
            return false;
        for (;;) {
            std::size_t save = c_.pos;
            char ch = c_.peek();
            // Tested before blanks are skipped, because a factor without an operator must touch
            // the one before it: "2(3+1)" is a product, while in "2 (3+1)" the term ends at 2.
            bool juxtaposed = startsPrimary();
            if (!juxtaposed) {
                c_.skipBlanks();
                ch = c_.peek();
                if (ch != '*' && ch != '/') {
                    c_.pos = save;
                    break;
                }
            }
            std::size_t opPos = c_.pos;
            if (!roomLeft())
                return false;
            if (!juxtaposed) {
                ++c_.pos;
                c_.skipBlanks();
            }
            int right = -1;
            if (!unary(right))
                return false;
            // A factor written right after binds no tighter than "/", so 1/2k reads as (1/2)*k. A
            // vector may be divided by a number and stays a vector.
            if (!juxtaposed && ch == '/') {
                if (type(right) != ExprType::Scalar)
                    return c_.failAt(opPos, "on ne peut pas diviser par un vecteur");
                left = node(ExprNode::Op::Div, type(left), left, right);
                continue;
            }
            if (type(left) == ExprType::Vector && type(right) == ExprType::Vector)
                return c_.failAt(opPos, "on ne peut pas multiplier deux vecteurs");
            ExprType t = (type(left) == ExprType::Vector || type(right) == ExprType::Vector)
                             ? ExprType::Vector
                             : ExprType::Scalar;
            left = node(ExprNode::Op::Mul, t, left, right);
        }
        out = left;
        return true;
    }

    // Leaves out "-", although unary accepts it: after a factor it has to be a subtraction, or
    // "2-3" would read as 2 times -3.
    bool startsPrimary() const {
        char ch = c_.peek();
        return isDigit(ch) || isLetter(ch) || ch == '(' || c_.startsWith(kMicro) ||
               c_.startsWith(kGreekMu);
    }

    // unary := "-" unary | primary
    bool unary(int& out) {
        if (c_.peek() == '-') {
            // A minus recurses without passing through expr, so it counts its own level; otherwise
            // a long run of signs would nest without limit.
            if (!enter())
                return false;
            ++c_.pos;
            c_.skipBlanks();
            int inner = -1;
            if (!unary(inner))
                return false;
            --depth_;
            out = node(ExprNode::Op::Neg, type(inner), inner, -1);
            return true;
        }
        return primary(out);
    }

    // primary := number | "(" expr ")" | "µ(" condition ")" | function "(" args ")" | names
    bool primary(int& out) {
        char ch = c_.peek();
        if (isDigit(ch) || ch == '.')
            return number(out);
        if (ch == '(') {
            ++c_.pos;
            c_.skipBlanks();
            if (!expr(out))
                return false;
            c_.skipBlanks();
            return c_.expect(")");
        }
        if (c_.eat(kMicro) || c_.eat(kGreekMu))
            return mu(out);
        if (isLetter(ch))
            return names(out);
        return c_.fail("expression attendue");
    }

    bool number(int& out) {
        std::size_t start = c_.pos;
        while (isDigit(c_.peek()))
            ++c_.pos;
        if (c_.peek() == '.') {
            ++c_.pos;
            while (isDigit(c_.peek()))
                ++c_.pos;
        }
        auto v = parseNumber(c_.line.substr(start, c_.pos - start));
        if (!v)
            return c_.failAt(start, "nombre mal écrit");
        out = node(ExprNode::Op::Number, ExprType::Scalar, -1, -1);
        // The node is reached by index after it is appended, because appending may move the whole
        // vector.
        e_.nodes[static_cast<std::size_t>(out)].number = *v;
        return true;
    }

    // "µ(" condition ("ou" condition)* ")"; condition := expr ("<" | "<=" | ">" | ">=") expr
    bool mu(int& out) {
        if (!enter())
            return false;
        if (!c_.expect("("))
            return false;
        c_.skipBlanks();
        int cond = -1;
        if (!comparison(cond))
            return false;
        for (;;) {
            c_.skipBlanks();
            // The blank or "(" after "ou" keeps a longer word that starts with those letters from
            // counting. Only two characters are consumed, which leaves the "(" to open the next
            // comparison.
            if (!c_.startsWith("ou ") && !c_.startsWith("ou("))
                break;
            c_.pos += 2;
            c_.skipBlanks();
            int next = -1;
            if (!comparison(next))
                return false;
            cond = node(ExprNode::Op::Or, ExprType::Scalar, cond, next);
        }
        if (!c_.expect(")"))
            return false;
        --depth_;
        out = node(ExprNode::Op::Mu, ExprType::Scalar, cond, -1);
        return true;
    }

    bool comparison(int& out) {
        int left = -1;
        if (!expr(left))
            return false;
        c_.skipBlanks();
        ExprNode::Op op;
        std::size_t opPos = c_.pos;
        // The two-character signs are tried first: eating "<" from "<=" would leave "=" in front
        // of the right operand.
        if (c_.eat("<="))
            op = ExprNode::Op::LessEq;
        else if (c_.eat(">="))
            op = ExprNode::Op::GreaterEq;
        else if (c_.eat("<"))
            op = ExprNode::Op::Less;
        else if (c_.eat(">"))
            op = ExprNode::Op::Greater;
        else
            return c_.fail("comparaison attendue (« < » ou « >= »)");
        c_.skipBlanks();
        int right = -1;
        if (!expr(right))
            return false;
        if (type(left) != ExprType::Scalar || type(right) != ExprType::Scalar)
            return c_.failAt(opPos, "on ne compare que des nombres");
        out = node(op, ExprType::Scalar, left, right);
        return true;
    }

    // A run of name characters: a function, a factor written before a function, a named
    // number, or two point names written together (their distance).
    bool names(int& out) {
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        if (w.size() > 64)
            return c_.failAt(start, "nom trop long");
        if (c_.peek() == '(') {
            static constexpr std::array<std::string_view, 5> functions = {"vec", "dist", "int",
                                                                          "min", "max"};
            // A word before "(" may end in a function name with a factor in front: "kdist(A,B)"
            // gives the prefix "k" and the product k*dist(A,B). If the prefix does not resolve,
            // that split is dropped and the loop goes on.
            for (std::string_view f : functions) {
                if (w.size() < f.size() || w.substr(w.size() - f.size()) != f)
                    continue;
                std::string_view prefix = w.substr(0, w.size() - f.size());
                int factor = -1;
                if (!prefix.empty() && !resolveFactor(prefix, factor))
                    continue;
                int call = -1;
                if (!function(f, call))
                    return false;
                out = factor < 0 ? call : node(ExprNode::Op::Mul, type(call), factor, call);
                return true;
            }
        }
        // Also reached by a word before "(" that is not a call: in "k(2+1)" it gives the number k,
        // and term then multiplies it by the parenthesis.
        if (resolveFactor(w, out))
            return true;
        return c_.failAt(start, "nom inconnu");
    }

    // A named number, two point names (their distance), or a named number written before more.
    bool resolveFactor(std::string_view w, int& out) {
        int n = resolveName(w, model_, scope_);
        if (n >= 0 && isNumberObject(model_.objects[static_cast<std::size_t>(n)])) {
            out = node(ExprNode::Op::NumberRef, ExprType::Scalar, -1, -1);
            e_.nodes[static_cast<std::size_t>(out)].obj1 = n;
            return true;
        }
        std::vector<int> points;
        if (splitNames(w, 2, model_, scope_, isPointObject, points)) {
            out = node(ExprNode::Op::Distance, ExprType::Scalar, -1, -1);
            e_.nodes[static_cast<std::size_t>(out)].obj1 = points[0];
            e_.nodes[static_cast<std::size_t>(out)].obj2 = points[1];
            return true;
        }
        for (std::size_t len = w.size() - 1; len > 0; --len) {
            int prefix = resolveName(w.substr(0, len), model_, scope_);
            if (prefix < 0 || !isNumberObject(model_.objects[static_cast<std::size_t>(prefix)]))
                continue;
            int rest = -1;
            // A split may append nodes before it is refused, so the list is cut back to this size
            // and keeps no strays.
            std::size_t mark = e_.nodes.size();
            if (!resolveFactor(w.substr(len), rest)) {
                e_.nodes.resize(mark);
                continue;
            }
            int ref = node(ExprNode::Op::NumberRef, ExprType::Scalar, -1, -1);
            e_.nodes[static_cast<std::size_t>(ref)].obj1 = prefix;
            out = node(ExprNode::Op::Mul, ExprType::Scalar, ref, rest);
            return true;
        }
        return false;
    }

    // out receives the index of a model object, not of a node; the caller stores it in obj1 or
    // obj2. Blanks after the name are skipped so that "," or ")" can be expected at once.
    bool pointArg(int& out) {
        c_.skipBlanks();
        std::size_t start = c_.pos;
        std::string_view w = c_.word();
        if (w.empty())
            return c_.fail("nom de point attendu");
        out = resolveName(w, model_, scope_);
        if (out < 0)
            return c_.failAt(start, "point inconnu");
        if (!isPointObject(model_.objects[static_cast<std::size_t>(out)]))
            return c_.failAt(start, "ce n'est pas un point");
        c_.skipBlanks();
        return true;
    }

    bool function(std::string_view f, int& out) {
        if (!enter())
            return false;
        // names has already seen this parenthesis, so the result needs no test.
        c_.expect("(");
        if (f == "vec" || f == "dist") {
            c_.skipBlanks();
            // The closing parenthesis is part of the test, so "vec(i,B)" still goes on to read i
            // as a point.
            if (f == "vec" && (c_.startsWith("i)") || c_.startsWith("j)"))) {
                bool i = c_.peek() == 'i';
                c_.pos += 2;
                out = node(i ? ExprNode::Op::VecI : ExprNode::Op::VecJ, ExprType::Vector, -1, -1);
                --depth_;
                return true;
            }
            int p = -1;
            int q = -1;
            if (!pointArg(p) || !c_.expect(",") || !pointArg(q) || !c_.expect(")"))
                return false;
            out = node(f == "vec" ? ExprNode::Op::Vector : ExprNode::Op::Distance,
                       f == "vec" ? ExprType::Vector : ExprType::Scalar, -1, -1);
            e_.nodes[static_cast<std::size_t>(out)].obj1 = p;
            e_.nodes[static_cast<std::size_t>(out)].obj2 = q;
            --depth_;
            return true;
        }
        c_.skipBlanks();
        std::size_t argPos = c_.pos;
        int a = -1;
        if (!expr(a))
            return false;
        if (type(a) != ExprType::Scalar)
            return c_.failAt(argPos, "nombre attendu, pas un vecteur");
        c_.skipBlanks();
        if (f == "int") {
            if (!c_.expect(")"))
                return false;
            out = node(ExprNode::Op::Int, ExprType::Scalar, a, -1);
            --depth_;
            return true;
        }
        // From here on f is "min" or "max", the only names left in the list that names goes
        // through.
        if (!c_.expect(","))
            return false;
        c_.skipBlanks();
        argPos = c_.pos;
        int b = -1;
        if (!expr(b))
            return false;
        if (type(b) != ExprType::Scalar)
            return c_.failAt(argPos, "nombre attendu, pas un vecteur");
        c_.skipBlanks();
        if (!c_.expect(")"))
            return false;
        out = node(f == "min" ? ExprNode::Op::Min : ExprNode::Op::Max, ExprType::Scalar, a, b);
        --depth_;
        return true;
    }

    // A long flat chain ("1+1+…") would make evaluation recurse as deep as it is long.
    bool roomLeft() {
        // Tested before an operator or a joined factor is read, so the limit decides whether a
        // chain may go on, not the exact final size.
        if (e_.nodes.size() > kMaxExpressionNodes)
            return c_.fail("expression trop longue");
        return true;
    }

    // The caller undoes this with --depth_ when it succeeds. A failing path may skip that, because
    // the read ends there.
    bool enter() {
        if (++depth_ > kMaxExpressionDepth)
            return c_.fail("expression trop imbriquée");
        return true;
    }

    // Returns the index of the new node. a and b are indexes of nodes already appended, or -1 for
    // none, so operands have smaller indexes than the node that uses them.
    int node(ExprNode::Op op, ExprType t, int a, int b) {
        ExprNode n;
        n.op = op;
        n.type = t;
        n.a = a;
        n.b = b;
        e_.nodes.push_back(n);
        return static_cast<int>(e_.nodes.size()) - 1;
    }
    ExprType type(int n) const { return e_.nodes[static_cast<std::size_t>(n)].type; }

    LineCursor& c_;
    const FigureModel& model_;
    const std::unordered_map<std::string, int>* scope_;
    Expr& e_;
    int depth_ = 0;
};

} // namespace

bool readExpression(LineCursor& c, const FigureModel& model,
                    const std::unordered_map<std::string, int>* scope, Expr& out) {
    // Old nodes must go first, since the reader appends to this list. The root is stored only
    // after a complete read; a failure may leave some nodes behind.
    out = Expr{};
    ExprReader reader(c, model, scope, out);
    int root = -1;
    if (!reader.expr(root) || c.error)
        return false;
    out.root = root;
    return true;
}

} // namespace talvinor::geometry
