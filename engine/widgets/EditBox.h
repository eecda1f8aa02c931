#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Label;
class NineSlice;

/// A field for typing, anchored at its centre. A tap on it gives it the focus; a tap elsewhere, the return key (in a
/// single line) or the back key takes the focus away. It shows a caret, a selection, an input method's unfinished text
/// and, when the text is too long, the part around the caret. The caret and the selection count characters, never
/// bytes, so an edit never splits one. A tap puts the caret at the place nearest it. Typing at the length limit keeps
/// what fits and drops the rest. A single line wider than the box scrolls sideways, and a box of several lines whose
/// text is taller than it by lines, only as far as keeps the caret in view; the caret is named "caret". When the return
/// key raises a dialog (a complaint about what was typed), the box has the focus again once that dialog has gone, with
/// its caret and selection as they were, so that the player goes on typing where he was.
class EditBox : public Node {
public:
    struct Options {
        /// A nine-slice picture; may be empty.
        std::string background;
        TextStyle style = font(22);
        std::string placeholder;
        Color placeholderColor{140, 148, 150};
        /// In characters; 0 for no limit.
        int maxLength = 0;
        /// Shows how much of the limit is used ("12/200"), in a label named "count", so the player sees it while
        /// typing: in a box of several lines always, at the foot under the text; in a single line from four fifths of
        /// the limit on (or always, with `countsFromStart`), at its right end. It has the placeholder's colour, which
        /// suits the background.
        bool showsCount = false;
        /// For a short limit that the player measures his text against from the first character, such as a name's.
        bool countsFromStart = false;
        /// Shows dots.
        bool masked = false;
        /// Takes digits only.
        bool numeric = false;
        bool multiLine = false;
    };

    EditBox(Size size, Options options);
    ~EditBox() override;

    const std::string& text() const;
    /// Cut to the length limit; calls nothing back.
    void setText(std::string text);
    const Options& options() const;
    void setEnabled(bool enabled);
    /// What the count takes off the height of a box of several lines, for a caller that sizes the box to its text;
    /// 0 when the box shows none.
    float countHeight() const;

    /// The box that has the focus, or null.
    static EditBox* focused();
    void focus();
    void endEditing();

    /// In a box of several lines Home and End go to the start and end of the caret's line, and Up and Down to the
    /// place on the line shown above or below that lies nearest the caret, or to the text's start or end from its
    /// first or last line. In a single line Home and End take the whole text, and Up and Down do nothing. `TextStart`
    /// and `TextEnd` (Ctrl with Home and End) always take the whole text. `WordLeft` and `WordRight` (Ctrl with Left
    /// and Right) go to the start of the word before the caret and to the end of the word after it, by the text
    /// engine's word edges (engine/text/Words.h); in a masked box, whose words are not to be told, they take the whole
    /// text.
    enum class Move { Left, Right, Home, End, Up, Down, TextStart, TextEnd, WordLeft, WordRight };

    /// Input, from the window or a test. Typed or pasted text replaces the selection or goes in at the caret.
    void insert(std::string_view text);
    void setComposition(std::string_view text);
    bool isComposing() const { return !composition_.empty(); }
    /// Removes the selection, or else the character (or, with `word`, as far as `Move::WordLeft` goes) before the
    /// caret.
    void backspace(bool word = false);
    /// Removes the selection, or else the character (or, with `word`, as far as `Move::WordRight` goes) after the
    /// caret.
    void deleteForward(bool word = false);
    /// With `select`, the selection stretches from where it began to the caret's new place; without, a selection
    /// collapses to the side that the caret moves to, and a move by words goes on from that side.
    void moveCaret(Move move, bool select = false);
    void selectAll();
    /// In a box of several lines the return key starts a line; in one it ends the editing and calls `onReturn`. If that
    /// puts a dialog in front, the box takes the focus back when the dialog has gone, unless the player has put it
    /// elsewhere, has touched the screen before the dialog came, or no dialog came within a few seconds.
    void pressReturn();
    /// With the command key (Ctrl), it does the latter in a box of several lines too.
    void pressCommandReturn();
    /// Moves the focus to the next box in reading order (the previous one `backwards`) among the shown, enabled boxes
    /// of the layer that holds this one, going round at the end, with its text selected. Stays put when this box is the
    /// only one.
    void focusNext(bool backwards = false);

    /// In characters: the caret, and the selection's other end (the caret when nothing is selected).
    int caret() const { return caret_; }
    int selectionAnchor() const { return anchor_; }
    std::string selectedText() const;

    std::function<void()> onBegin;
    std::function<void(const std::string& text)> onChange;
    /// The focus has gone.
    std::function<void()> onEnd;
    /// The return key, after `onEnd`: what sends a line or a letter.
    std::function<void()> onReturn;

protected:
    void onResized() override;

private:
    /// Replaces the characters from `from` to `to` and puts the caret after what came in.
    void replace(int from, int to, std::u32string_view characters);
    std::u32string shownCharacters() const;
    /// Where a move by words from `from` ends, leftwards or rightwards.
    int wordEdge(int from, bool rightwards) const;
    /// Whether the count is shown for the text as it is.
    bool showsCount() const;
    /// Where a character index of the shown text lies: its left and its line's foot, from the label's bottom left.
    Vec2 placeOf(int index, const TextStyle& style) const;
    /// The character index whose place lies nearest a point given from the label's bottom left.
    int indexAt(Vec2 point) const;
    /// Where Up (`direction` 1) or Down (-1) takes the caret in a box of several lines.
    int caretOnNextLine(int direction) const;
    void layOutField();
    void refresh();
    void showSelection(Vec2 start, Vec2 end, float lineHeight, float right);
    /// After the return key, each frame: takes the focus back once a dialog that came in front has gone.
    void awaitAnswer(float seconds);
    void stopAwaiting();

    /// What the return key left, while a dialog that it raised may be answered.
    struct Returned {
        /// The dialog that was in front when the key was pressed; null when there was none.
        Weak<Node> front;
        std::string text;
        int caret = 0;
        int anchor = 0;
        bool covered = false;
        float waited = 0;
    };

    Options options_;
    std::string text_;
    std::u32string characters_;
    std::string composition_;
    int caret_ = 0;
    int anchor_ = 0;
    /// How far the lines of a box of several lines are scrolled back from the last, in points.
    float scrolled_ = 0;
    /// How far a single line that is wider than the box is scrolled to the left, in points.
    float shifted_ = 0;
    bool enabled_ = true;
    NineSlice& background_;
    /// Cuts the text off inside the border.
    Node& field_;
    /// Three bands at most: the first line of the selection, the lines between and its last line.
    std::array<Node*, 3> selection_{};
    Label& label_;
    Node& caretMark_;
    Label* count_ = nullptr;
    std::optional<Returned> returned_;
};

}  // namespace engine
