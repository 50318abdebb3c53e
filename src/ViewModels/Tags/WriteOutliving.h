// A model that a screen holds while its view shows, which lets the write the model runs finish
// after the screen goes: the screen's destruction deletes the model at once when it is idle,
// else once it reports that it has become idle. A tag write the user started thus still reaches
// the service and announces its change when the user closes the view meanwhile.
//
// Main thread only. The model has no parent; `isBusy` and `busyChanged` are the model's busy
// getter and its notification.
#pragma once

#include <QObject>

#include <utility>

template<typename Model, auto isBusy, auto busyChanged> class WriteOutliving
{
public:
    template<typename... Arguments>
    explicit WriteOutliving(Arguments &&...arguments)
        : m_model(new Model(std::forward<Arguments>(arguments)...))
    { }
    WriteOutliving(const WriteOutliving &) = delete;
    WriteOutliving &operator=(const WriteOutliving &) = delete;

    ~WriteOutliving()
    {
        Model *model = m_model;
        if (!(model->*isBusy)()) {
            delete model;
            return;
        }
        QObject::connect(model, busyChanged, model, [model] {
            if (!(model->*isBusy)())
                model->deleteLater();
        });
    }

    Model *get() const { return m_model; }
    Model *operator->() const { return m_model; }
    Model &operator*() const { return *m_model; }

private:
    Model *const m_model;
};
