// A SELECT that ends in ORDER BY a list of its own result columns runs without that clause, and
// its rows are put in order after the read, by the engine's rules for comparing values. The
// engine's sorter would copy every whole row through its sort (a catalogue row has about a
// hundred columns) and spill to temporary files beyond its small memory; sorting the read rows
// moves only row numbers. Every read of the same text takes this road, so rows of equal keys come
// in the same order (the table's) each time.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <numeric>

#include "platform/db/DbInternal.h"

namespace orv::dbdetail {

namespace {

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool SameWord(std::string_view word, std::string_view keyword) { return EqualsNoCase(word, keyword); }

// A token of the statement at parenthesis depth 0: a word (a keyword or a bare name), a quoted or
// bracketed name (without its quotes), or a single character.
struct Token {
    enum class Kind { Word, QuotedName, Literal, Other } kind;
    std::string text;
    std::size_t start;
};

// The statement's tokens at depth 0; false when the text cannot be read (an open quote or
// comment): the engine then reports it itself.
bool TopLevelTokens(std::string_view sql, std::vector<Token>& out) {
    std::size_t i = 0;
    int depth = 0;
    const std::size_t n = sql.size();
    while (i < n) {
        const char c = sql[i];
        const std::size_t start = i;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const std::size_t end = sql.find("*/", i + 2);
            if (end == std::string_view::npos) return false;
            i = end + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const char close = c == '[' ? ']' : c;
            std::string text;
            ++i;
            for (;;) {
                if (i >= n) return false;
                if (sql[i] == close) {
                    if (close != ']' && i + 1 < n && sql[i + 1] == close) {  // a doubled quote
                        text += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += sql[i++];
            }
            if (depth == 0)
                out.push_back({c == '\'' ? Token::Kind::Literal : Token::Kind::QuotedName, std::move(text), start});
        } else if (IsWordStart(c) || static_cast<unsigned char>(c) >= 0x80) {
            while (i < n && IsWordChar(sql[i])) ++i;
            if (depth == 0) out.push_back({Token::Kind::Word, std::string(sql.substr(start, i - start)), start});
        } else {
            // A parenthesis opened at depth 0 shows as one token; what it holds does not.
            if (depth == 0 && c != ')') out.push_back({Token::Kind::Other, std::string(1, c), start});
            if (c == '(') ++depth;
            if (c == ')' && --depth < 0) return false;
            ++i;
        }
    }
    return depth == 0;
}

}  // namespace

bool SplitTrailingOrderBy(std::string_view sql, std::string& head, std::vector<OrderName>& names) {
    std::vector<Token> tokens;
    if (!TopLevelTokens(sql, tokens) || tokens.empty()) return false;
    if (tokens.front().kind != Token::Kind::Word || !SameWord(tokens.front().text, "SELECT")) return false;
    // A compound statement orders its whole result, and LIMIT/OFFSET would cut before the order.
    std::size_t orderAt = tokens.size();
    for (std::size_t t = 0; t < tokens.size(); ++t) {
        if (tokens[t].kind != Token::Kind::Word) continue;
        const std::string& w = tokens[t].text;
        if (SameWord(w, "UNION") || SameWord(w, "INTERSECT") || SameWord(w, "EXCEPT") || SameWord(w, "LIMIT") ||
            SameWord(w, "OFFSET"))
            return false;
        if (SameWord(w, "ORDER") && t + 1 < tokens.size() && tokens[t + 1].kind == Token::Kind::Word &&
            SameWord(tokens[t + 1].text, "BY")) {
            if (orderAt != tokens.size()) return false;  // a second ORDER BY at depth 0
            orderAt = t;
        }
    }
    if (orderAt == tokens.size()) return false;
    // name [ASC|DESC] {"," name [ASC|DESC]} [";"]
    std::vector<OrderName> parsed;
    std::size_t t = orderAt + 2;
    for (;;) {
        if (t >= tokens.size()) return false;
        const Token& name = tokens[t];
        if (name.kind == Token::Kind::Word) {
            static constexpr const char* kNotNames[] = {"ASC", "DESC", "COLLATE", "NULLS", "BY", "ORDER"};
            for (const char* k : kNotNames)
                if (SameWord(name.text, k)) return false;
        } else if (name.kind != Token::Kind::QuotedName) {
            return false;
        }
        OrderName term{name.text, false};
        ++t;
        if (t < tokens.size() && tokens[t].kind == Token::Kind::Word) {
            if (SameWord(tokens[t].text, "DESC")) term.descending = true;
            else if (!SameWord(tokens[t].text, "ASC")) return false;
            ++t;
        }
        parsed.push_back(std::move(term));
        if (t < tokens.size() && tokens[t].kind == Token::Kind::Other && tokens[t].text == ",") {
            ++t;
            continue;
        }
        break;
    }
    if (t < tokens.size() && tokens[t].kind == Token::Kind::Other && tokens[t].text == ";") ++t;
    if (t != tokens.size()) return false;
    head.assign(sql.substr(0, tokens[orderAt].start));
    names = std::move(parsed);
    return true;
}

bool FindWholeTableSelect(std::string_view sql, std::string& table, std::size_t& starAt) {
    std::vector<Token> tokens;
    if (!TopLevelTokens(sql, tokens)) return false;
    auto word = [&](std::size_t t, const char* keyword) {
        return t < tokens.size() && tokens[t].kind == Token::Kind::Word && SameWord(tokens[t].text, keyword);
    };
    std::size_t t = 0;
    if (!word(t++, "SELECT")) return false;
    if (word(t, "ALL")) ++t;
    if (t >= tokens.size() || tokens[t].kind != Token::Kind::Other || tokens[t].text != "*") return false;
    const std::size_t star = t++;
    if (!word(t++, "FROM")) return false;
    if (t >= tokens.size() || (tokens[t].kind != Token::Kind::Word && tokens[t].kind != Token::Kind::QuotedName))
        return false;
    const std::size_t name = t++;
    // A schema-qualified name, an alias, a join or a list of tables is another form.
    if (t < tokens.size() && !word(t, "WHERE") && !(tokens[t].kind == Token::Kind::Other && tokens[t].text == ";"))
        return false;
    // After WHERE: nothing at depth 0 that groups, orders, limits or joins another select.
    for (std::size_t k = t; k < tokens.size(); ++k) {
        static constexpr const char* kOtherClauses[] = {"GROUP", "HAVING", "ORDER", "LIMIT", "OFFSET", "UNION",
                                                        "INTERSECT", "EXCEPT", "WINDOW", "FROM", "SELECT"};
        if (tokens[k].kind != Token::Kind::Word) continue;
        for (const char* clause : kOtherClauses)
            if (SameWord(tokens[k].text, clause)) return false;
    }
    for (std::size_t k = t; k < tokens.size(); ++k)
        if (tokens[k].kind == Token::Kind::Other && tokens[k].text == ";" && k + 1 != tokens.size()) return false;
    table = tokens[name].text;
    starAt = tokens[star].start;
    return true;
}

bool ResolveMemoryOrder(sqlite3* db, sqlite3_stmt* stmt, const std::vector<OrderName>& names,
                        std::vector<MemoryOrderTerm>& terms) {
    const int count = sqlite3_column_count(stmt);
    std::vector<MemoryOrderTerm> out;
    for (const OrderName& name : names) {
        int found = -1;
        for (int c = 0; c < count; ++c) {
            const char* columnName = sqlite3_column_name(stmt, c);
            if (columnName == nullptr || !EqualsNoCase(columnName, name.name)) continue;
            if (found >= 0) return false;  // two result columns of that name
            found = c;
        }
        if (found < 0) return false;  // a column that is not in the result: the engine orders
        // The comparison follows the column's declared collation; a computed column has none
        // that can be read here.
        const char* database = sqlite3_column_database_name(stmt, found);
        const char* table = sqlite3_column_table_name(stmt, found);
        const char* origin = sqlite3_column_origin_name(stmt, found);
        if (database == nullptr || table == nullptr || origin == nullptr) return false;
        const char* collation = nullptr;
        if (sqlite3_table_column_metadata(db, database, table, origin, nullptr, &collation, nullptr, nullptr,
                                          nullptr) != SQLITE_OK ||
            collation == nullptr)
            return false;
        MemoryOrderTerm term{found, name.descending, false};
        if (EqualsNoCase(collation, "NOCASE")) term.noCase = true;
        else if (!EqualsNoCase(collation, "BINARY")) return false;
        out.push_back(term);
    }
    terms = std::move(out);
    return true;
}

namespace {

// A value as the engine orders it: Null, then numbers, then texts.
struct SortValue {
    int rank = 0;  // 0 Null, 1 number, 2 text
    bool whole = false;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string_view text;
};

int CompareValues(const SortValue& a, const SortValue& b, bool noCase) {
    if (a.rank != b.rank) return a.rank < b.rank ? -1 : 1;
    if (a.rank == 1) {
        if (a.whole && b.whole) return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
        const double x = a.whole ? static_cast<double>(a.integer) : a.real;
        const double y = b.whole ? static_cast<double>(b.integer) : b.real;
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.rank == 2) {
        if (noCase) return CompareNoCase(a.text, b.text);
        const int c = std::memcmp(a.text.data(), b.text.data(), std::min(a.text.size(), b.text.size()));
        if (c != 0) return c < 0 ? -1 : 1;
        return a.text.size() < b.text.size() ? -1 : (a.text.size() > b.text.size() ? 1 : 0);
    }
    return 0;
}

}  // namespace

void SortPositions(const RowStore& store, std::vector<std::uint32_t>& positions, const std::vector<MemoryOrderTerm>& terms) {
    const std::size_t rows = positions.size();
    if (rows < 2 || terms.empty()) return;
    // The keys read once, term by term, index i for the row at positions[i].
    std::vector<std::vector<SortValue>> keys(terms.size(), std::vector<SortValue>(rows));
    FieldValue cell;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const auto column = static_cast<std::size_t>(terms[k].column);
        const Column& col = store.columns[column];
        for (std::size_t i = 0; i < rows; ++i) {
            const std::size_t r = positions[i];
            SortValue& v = keys[k][i];
            if (!col.IsNull(r) && col.KindAt(r) == Column::Kind::Text) {
                v.rank = 2;
                v.text = store.texts.Get(static_cast<std::uint32_t>(col.Bits(r)));  // stays in the arena
                continue;
            }
            store.Read(r, column, cell);
            switch (cell.GetKind()) {
                case FieldValue::Kind::Null: v.rank = 0; break;
                case FieldValue::Kind::Integer:
                    v.rank = 1;
                    v.whole = true;
                    v.integer = cell.RawInteger();
                    break;
                case FieldValue::Kind::Double:
                    v.rank = 1;
                    v.real = cell.RawDouble();
                    break;
                case FieldValue::Kind::Text: break;  // read above
            }
        }
    }
    std::vector<std::uint32_t> order(rows);
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        for (std::size_t k = 0; k < terms.size(); ++k) {
            int c = CompareValues(keys[k][a], keys[k][b], terms[k].noCase);
            if (c != 0) return terms[k].descending ? c > 0 : c < 0;
        }
        return false;
    });
    std::vector<std::uint32_t> sorted(rows);
    for (std::size_t i = 0; i < rows; ++i) sorted[i] = positions[order[i]];
    positions.swap(sorted);
}

void SortRows(RowStore& store, const std::vector<MemoryOrderTerm>& terms, unsigned threads) {
    const std::size_t rows = store.rowCount;
    if (rows < 2 || terms.empty()) return;
    std::vector<std::uint32_t> order(rows);
    std::iota(order.begin(), order.end(), 0u);
    SortPositions(store, order, terms);
    store.Reorder(order, threads);
}

}  // namespace orv::dbdetail
