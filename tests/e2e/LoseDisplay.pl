#!/usr/bin/perl
# Runs mahjong-host with windows on an X server of its own and ends that
# server under the run, once the report has printed a line matching MARK:
#   perl LoseDisplay.pl HOST DIR MARK ARGS...
# DIR (emptied first) is the host's folder; it logs into DIR/logs. The host
# must end with exit code 1, say exactly one line on stderr, that the display
# was lost, report it as its last line, and leave host.log and every game log
# whole: each ends with a whole line, host.log's last telling the loss.
use strict;
use warnings;
use Fcntl;
use File::Path qw(make_path remove_tree);

my ($host, $dir, $mark, @args) = @ARGV;
my ($server, $run);

sub fail {
    print STDERR "@_\n";
    kill 'TERM', $server if $server;
    exit 1;
}

sub slurp {
    my ($path) = @_;
    open(my $in, '<:raw', $path) or fail("cannot read $path: $!");
    local $/;
    my $text = <$in>;
    return defined $text ? $text : '';
}

remove_tree($dir);
make_path("$dir/logs");

# The server takes a free display of its own choosing and writes its number
# to the pipe once it takes clients.
pipe(my $numberIn, my $numberOut) or fail("pipe: $!");
$server = fork() // fail("fork: $!");
if ($server == 0) {
    close $numberIn;
    fcntl($numberOut, F_SETFD, 0);  # kept open across exec
    open(STDOUT, '>', '/dev/null');
    open(STDERR, '>', '/dev/null');
    exec('Xvfb', '-displayfd', fileno($numberOut), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp');
    exit 127;
}
close $numberOut;
my $number = <$numberIn>;
defined $number or fail('the X server told no display');
chomp $number;
my $display = ":$number";

$ENV{DISPLAY} = $display;
$ENV{TZ} = 'UTC';
delete $ENV{WAYLAND_DISPLAY};
my $hostPid = open($run, '-|') // fail("fork: $!");
if ($hostPid == 0) {
    chdir $dir or exit 127;
    open(STDERR, '>', 'stderr') or exit 127;
    exec($host, @args, '--log-dir', "$dir/logs");
    exit 127;
}

my $report = '';
my $marked = 0;
while (my $line = <$run>) {
    $report .= $line;
    if ($line =~ /$mark/) {
        $marked = 1;
        last;
    }
}
$marked or fail("the run ended before a line matched '$mark':\n$report");
kill 'TERM', $server;
waitpid($server, 0);
$server = 0;
$report .= $_ while <$run>;
close $run;
my $status = $?;

my $lost = "the display \"$display\" was lost";
$status == 1 << 8 or fail("exit status $status, expected exit code 1:\n$report");
my $stderr = slurp("$dir/stderr");
$stderr eq "mahjong-host: $lost\n" or fail("stderr holds:\n$stderr");
$report =~ /\] FAILED \Q$lost\E\n\z/ or fail("the report does not end with the loss:\n$report");
my $log = slurp("$dir/logs/host.log");
$log =~ /\n[^\n]* The run ends: \Q$lost\E\n\z/ or fail("host.log does not end with the loss:\n$log");
my @games = glob("$dir/logs/games/*");
@games or fail('no game log');
for my $game (@games) {
    slurp($game) =~ /\n\z/ or fail("$game does not end with a whole line");
}
