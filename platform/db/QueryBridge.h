#pragma once
// The query bridge: SELECT texts in the Jet dialect (as the selector builds them and as search
// files and the history store them) run on the SQLite engine.
//
// Database::OpenRecordset runs every SELECT text through it: the text is rewritten by
// TranslateJetSql, the Jet functions and the Jet LIKE are registered on every connection, and
// the statement is prepared under an authorizer that lets it read only the tables the caller
// names and call only known functions. It must be exactly one statement; anything else fails with
// a DbError and changes nothing.
#include <string>
#include <string_view>

namespace orv {

// Jet LIKE: "*" any run of characters, "?" one character, "#" one digit, "[abc]" one of the
// listed characters, "[a-z]" a range, "[!abc]" any character but those; letter case is ignored.
// An unclosed "[" raises run-time error 93 (invalid pattern string).
bool LikeMatch(std::string_view pattern, std::string_view text);

// Rewrites a Jet-dialect SELECT for SQLite, leaving string literals as they are:
// - "$" names and the Jet functions (Val, CSng, CDbl, CInt, CLng, Int, Fix, Left, Right, Mid,
//   Len, UCase, LCase) become the bridge's own functions; Trim$/LTrim$/RTrim$ the engine's;
// - DISTINCTROW becomes ALL;
// - True/Yes become -1 and False/No 0, as yes/no columns hold them;
// - double-quoted texts become single-quoted literals.
// Bracketed names ([GlassName]) pass unchanged.
//
// The functions take Null to Null. Val reads the number a text begins with and gives Null for a
// text that begins with none (the empty text too); CSng of a text that is no number gives Null;
// the other conversions fail the query with the run-time error (13 type mismatch, 6 overflow).
std::string TranslateJetSql(std::string_view jetSql);

}  // namespace orv
