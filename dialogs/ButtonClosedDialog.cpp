/*
 * Closes by button and runs the callback either from exec, after its loop, or from finish when
 * there is none.
 */
#include "dialogs/ButtonClosedDialog.h"

#include <QKeyEvent>

namespace korvel {

int ButtonClosedDialog::exec() {
    inExec_ = true;
    const int result = QDialog::exec();
    inExec_ = false;
    runCallback(result);
    return result;
}

void ButtonClosedDialog::finish(int result) {
    done(result);
    if (!inExec_) {
        runCallback(result);
    }
}

void ButtonClosedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        // QDialog would close on Esc and press a default button on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace korvel
