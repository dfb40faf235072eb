#pragma once

#include "command/ServerCommand.h"
#include "engine/app/ObservableValue.h"

// What most commands do with their answer. A command's header names its effect by deriving from one of these; its
// constructor, in the .cpp file, gives the path and the body.

inline namespace Command {

inline constexpr int ShortPageSize = 10;
inline constexpr int LongPageSize = 30;

/// How the body of most paged queries begins. Pages count from 1.
inline Json PageBody(int current, int size = ShortPageSize) {
    return {{"current", current}, {"size", size}};
}

/// Takes apart a pointer to a model's value, such as `&MailModel::MailRecords`.
template <auto Member>
struct ModelValue;

template <class Owner, class T, ObservableValue<T> Owner::*Member>
struct ModelValue<Member> {
    using Type = T;

    static void Set(T value) { (GetModel<Owner>().*Member).Set(std::move(value)); }
};

template <auto Member>
using AnswerFor = typename ModelValue<Member>::Type;

/// A GET whose answer becomes a model's value.
template <auto Member>
class GetInto : public GetCommand<AnswerFor<Member>> {
protected:
    using GetCommand<AnswerFor<Member>>::GetCommand;

    void OnSuccess(AnswerFor<Member> data) override { ModelValue<Member>::Set(std::move(data)); }
};

/// A POST whose answer becomes a model's value.
template <auto Member>
class PostInto : public PostCommand<AnswerFor<Member>> {
protected:
    using PostCommand<AnswerFor<Member>>::PostCommand;

    void OnSuccess(AnswerFor<Member> data) override { ModelValue<Member>::Set(std::move(data)); }
};

/// A POST that sets a model's value and then sends an event, whose listeners find the answer in the model.
template <auto Member, class Event>
class PostIntoAndTell : public PostInto<Member> {
protected:
    PostIntoAndTell(std::string path, Json body, Event event = {})
        : PostInto<Member>(std::move(path), std::move(body)), _event(event) {}

private:
    void OnSuccess(AnswerFor<Member> data) final {
        PostInto<Member>::OnSuccess(std::move(data));
        SendEvent(_event);
    }

    Event _event;
};

/// A POST that changes something on the server, and sends an event once that has succeeded.
template <class Event>
class PostAction : public PostCommand<std::string> {
protected:
    explicit PostAction(std::string path, Json body = Json::Object(), Event event = {})
        : PostCommand(std::move(path), std::move(body)), _event(event) {}

private:
    void OnSuccess(std::string) final { SendEvent(_event); }

    Event _event;
};

} // namespace Command
