#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Label;
class NineSlice;

/// A field for typing, anchored at its centre. A tap on it gives it the focus; a tap elsewhere, the return key (in a
/// single line) or the back key takes the focus away. It shows a caret, an input method's unfinished text and, when the
/// text is too long, its end.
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

    /// The box that has the focus, or null.
    static EditBox* focused();
    void focus();
    void endEditing();

    /// Input, from the window or a test: typed or pasted text, an input method's unfinished text, and two keys.
    void insert(std::string_view text);
    void setComposition(std::string_view text);
    bool isComposing() const { return !composition_.empty(); }
    void backspace();
    void pressReturn();

    std::function<void()> onBegin;
    std::function<void(const std::string& text)> onChange;
    /// The focus has gone.
    std::function<void()> onEnd;
    /// The return key, after `onEnd`.
    std::function<void()> onReturn;

protected:
    void onResized() override;

private:
    void edit(std::string text);
    std::string shownText() const;
    void refresh();

    Options options_;
    std::string text_;
    std::string composition_;
    bool enabled_ = true;
    NineSlice& background_;
    /// Cuts the text off inside the border.
    Node& field_;
    Label& label_;
    Node& caret_;
};

}  // namespace engine
