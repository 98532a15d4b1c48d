/*
 * Gives the worker thread's constructor its own compiled unit; it only hands the parent to
 * QThread.
 */
#include "cthreadex.h"

CThreadEx::CThreadEx(QObject* parent)
    : QThread(parent)
{
}
